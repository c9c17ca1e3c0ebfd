#pragma once
// The stacking order of the main window: topmost is the window manager's "above" state.

#include "platform/user32.h"

namespace platform::qt {

class QtMainWindow;

class QtUser32 : public platform::User32 {
public:
    explicit QtUser32(QtMainWindow& window) : window_(window) {}

    bool SetWindowPos(WindowHandle hWnd, WindowHandle insertAfter, int x, int y, int cx, int cy,
                      unsigned flags) override;

private:
    QtMainWindow& window_;
};

} // namespace platform::qt
