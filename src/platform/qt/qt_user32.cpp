#include "platform/qt/qt_user32.h"

#include "platform/qt/qt_main_window.h"

namespace platform::qt {

bool QtUser32::SetWindowPos(WindowHandle hWnd, WindowHandle insertAfter, int /*x*/, int /*y*/,
                            int /*cx*/, int /*cy*/, unsigned flags)
{
    // Only the stacking change is supported: the program never moves or sizes through here.
    const unsigned keepGeometry = SWP_NOMOVE | SWP_NOSIZE;
    if (hWnd != window_.hWnd() || (flags & keepGeometry) != keepGeometry)
        return false;
    if (insertAfter != HWND_TOPMOST && insertAfter != HWND_NOTOPMOST)
        return false;
    window_.setStaysOnTop(insertAfter == HWND_TOPMOST);
    return true;
}

} // namespace platform::qt
