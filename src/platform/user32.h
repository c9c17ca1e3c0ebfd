#pragma once
// The system call that places a window in the stacking order of the desktop, with the
// arguments and constants of the original platform's window manager interface.

#include "platform/window.h"

namespace platform {

inline constexpr WindowHandle HWND_TOPMOST = -1;
inline constexpr WindowHandle HWND_NOTOPMOST = -2;
inline constexpr unsigned SWP_NOSIZE = 0x1;
inline constexpr unsigned SWP_NOMOVE = 0x2;

class User32 {
public:
    virtual ~User32() = default;

    // insertAfter HWND_TOPMOST keeps the window above all others, HWND_NOTOPMOST ends that.
    // The program always passes SWP_NOMOVE | SWP_NOSIZE: position and size stay as they are.
    virtual bool SetWindowPos(WindowHandle hWnd, WindowHandle insertAfter, int x, int y, int cx,
                              int cy, unsigned flags) = 0;
};

} // namespace platform
