/*
 * Passes a window placement on to the system, converting integer handles to HWND.
 */
#include "platform/win32/win32_user32.h"

#include "platform/win32/windows_api.h"

namespace platform::win32 {

bool Win32User32::SetWindowPos(WindowHandle hWnd, WindowHandle insertAfter, int x, int y, int cx,
                               int cy, unsigned flags)
{
    // Without the leading ::, the name would find this method.
    return ::SetWindowPos(reinterpret_cast<HWND>(hWnd), reinterpret_cast<HWND>(insertAfter), x, y, cx,
                          cy, flags) != 0;
}

} // namespace platform::win32
