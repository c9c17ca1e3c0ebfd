#include "platform/qt/message_dialog.h"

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

// The window manager's frame around the box: that of the window it belongs to when that one has
// been framed, else the allowance the toolkit itself makes for a frame it does not know yet.
QSize frameAllowance(const QWidget* parent)
{
    if (parent && parent->isVisible()) {
        const QSize frame = parent->frameGeometry().size() - parent->size();
        if (frame.width() > 0 && frame.height() > 0)
            return frame;
    }
    return {20, 50};
}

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
    const QSize room = where->availableGeometry().size() - frameAllowance(owner) - chrome;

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
