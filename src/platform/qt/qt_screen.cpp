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

} // namespace platform::qt
