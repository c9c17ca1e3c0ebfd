#include "platform/qt/qt_message_box.h"

#include "platform/qt/message_dialog.h"

#include <QCoreApplication>

namespace platform::qt {

void QtMessageBox::show(const QString& text, const std::optional<QString>& title)
{
    QString lines = text;
    lines.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    MessageDialog box(title.value_or(QCoreApplication::applicationName()), lines,
                      parent_ && parent_->isVisible() ? parent_ : nullptr);
    box.exec();
}

} // namespace platform::qt
