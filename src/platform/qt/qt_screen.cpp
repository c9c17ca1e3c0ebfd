#include "platform/qt/qt_screen.h"

#include "platform/qt/std_text.h"
#include "platform/runtime_error.h"

#include <QApplication>
#include <QWidget>

namespace platform::qt {

// While its access keys are live (after a tap of Alt, or a menu closed with Escape) the menu bar
// holds the keyboard and gives it back to the window's control when it is done; the commands
// work on that control meanwhile.
platform::Control& QtScreen::activeControl()
{
    auto* control = dynamic_cast<platform::Control*>(QApplication::focusWidget());
    if (const QWidget* window = QApplication::activeWindow(); !control && window)
        control = dynamic_cast<platform::Control*>(window->focusProxy());
    if (!control)
        throw RuntimeError(toStdText(QStringLiteral("No text box has the keyboard focus.")));
    return *control;
}

void QtScreen::setBusy(bool busy)
{
    if (busy == busy_)
        return;
    busy_ = busy;
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

} // namespace platform::qt
