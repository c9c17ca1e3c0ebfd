#pragma once
// SetWindowPos of User32 as the program calls it: the window handle and the stacking constants
// are the system's own.

#include "platform/user32.h"

namespace platform::win32 {

class Win32User32 : public User32 {
public:
    bool SetWindowPos(WindowHandle hWnd, WindowHandle insertAfter, int x, int y, int cx, int cy,
                      unsigned flags) override;
};

} // namespace platform::win32
