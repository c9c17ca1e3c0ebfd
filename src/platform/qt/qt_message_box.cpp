#include "platform/qt/qt_message_box.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace platform::qt {

void QtMessageBox::show(const QString& text, const std::optional<QString>& title)
{
    QString lines = text;
    lines.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    QWidget* owner = parent_ && parent_->isVisible() ? parent_ : nullptr;
    QMessageBox box(QMessageBox::NoIcon, title.value_or(QCoreApplication::applicationName()), lines,
                    QMessageBox::Ok, owner);
    // A box with no window of its own to stand on (that of a refused second copy) would open
    // below a running copy that stays on top.
    if (!owner)
        box.setWindowFlag(Qt::WindowStaysOnTopHint);
    box.setObjectName(QStringLiteral("QuilletMessageBox"));
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

} // namespace platform::qt
