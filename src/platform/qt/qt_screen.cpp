#include "platform/qt/qt_screen.h"

#include "platform/runtime_error.h"

#include <QApplication>
#include <QWidget>

namespace platform::qt {

platform::Control& QtScreen::activeControl()
{
    auto* control = dynamic_cast<platform::Control*>(QApplication::focusWidget());
    if (!control)
        throw RuntimeError(QStringLiteral("No text box has the keyboard focus."));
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
