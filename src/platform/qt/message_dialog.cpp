#include "platform/qt/message_dialog.h"

#include "platform/qt/window_placement.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>

namespace platform::qt {
namespace {

// Lines longer than this wrap, as in the toolkit's own message boxes.
constexpr int wrapWidth = 500;

} // namespace

MessageDialog::MessageDialog(const QString& title, const QString& text, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("QuilletMessageBox"));
    setWindowTitle(title);
    auto* label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(
        Qt::TextInteractionFlags(style()->styleHint(QStyle::SH_MessageBox_TextInteractionFlags, nullptr, this)));
    auto* area = new QScrollArea;
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setWidget(label);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
    QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
    ok->setDefault(true);
    ok->setFocus();
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(area);
    layout->addWidget(buttons);
    fitScreen(*label, *area, *buttons);
}

// The size the text asks for, wrapped where a line is long, then cut to what the screen leaves.
// The text's area keeps that size, so that a short text has no empty space below it.
void MessageDialog::fitScreen(QLabel& label, QScrollArea& area, QDialogButtonBox& buttons)
{
    const QWidget* owner = parentWidget();
    const QScreen* where = owner ? owner->screen() : screen();
    const QMargins margins = layout()->contentsMargins();
    const QSize chrome(margins.left() + margins.right(),
                       margins.top() + margins.bottom() + layout()->spacing() + buttons.sizeHint().height());
    // The box's own frame is not known yet; it is taken to be like its window's.
    const QMargins frame = frameMargins(owner && owner->isVisible() ? *owner : *this);
    const QSize room = where->availableGeometry().marginsRemoved(frame).size() - chrome;

    QSize text = label.sizeHint();
    const int wrapAt = std::min(wrapWidth, room.width());
    if (text.width() > wrapAt) {
        label.setWordWrap(true);
        text = QSize(wrapAt, label.heightForWidth(wrapAt));
    }
    // A scroll bar takes its room from the text beside it.
    if (text.height() > room.height())
        text.rwidth() += area.verticalScrollBar()->sizeHint().width();
    if (text.width() > room.width())
        text.rheight() += area.horizontalScrollBar()->sizeHint().height();
    const QSize shown = text.boundedTo(room);
    area.setMinimumSize(shown);
    resize(QSize(std::max(shown.width(), buttons.sizeHint().width()), shown.height()) + chrome);
}

} // namespace platform::qt
