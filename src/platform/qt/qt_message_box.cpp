#include "platform/qt/qt_message_box.h"

#include "platform/qt/message_dialog.h"
#include "platform/qt/std_text.h"

#include <QCoreApplication>

namespace platform::qt {

void QtMessageBox::show(const std::u16string& text, const std::optional<std::u16string>& title)
{
    QString lines = toQString(text);
    lines.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    QWidget* owner = parent_ && parent_->isVisible() ? parent_ : nullptr;
    MessageDialog box(title ? toQString(*title) : QCoreApplication::applicationName(), lines, owner);
    // A box with no window of its own to stand on (that of a refused second copy) would open
    // below a running copy that stays on top.
    if (!owner)
        box.setWindowFlag(Qt::WindowStaysOnTopHint);
    box.exec();
}

} // namespace platform::qt
