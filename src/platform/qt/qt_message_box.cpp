#include "platform/qt/qt_message_box.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace platform::qt {

void QtMessageBox::show(const QString& text, const std::optional<QString>& title)
{
    QString lines = text;
    lines.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    QMessageBox box(QMessageBox::NoIcon, title.value_or(QCoreApplication::applicationName()), lines,
                    QMessageBox::Ok, parent_ && parent_->isVisible() ? parent_ : nullptr);
    box.setObjectName(QStringLiteral("QuilletMessageBox"));
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

} // namespace platform::qt
