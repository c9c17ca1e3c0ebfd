#pragma once
// The screen as the program reaches it: Text1 when it has the keyboard focus, and the busy
// pointer while a long command runs.

#include "platform/screen.h"
#include "platform/win32/windows_api.h"

namespace platform::win32 {

class Win32TextBox;

class Win32Screen : public Screen {
public:
    explicit Win32Screen(Win32TextBox& text1) : text1_(text1) {}

    // Throws when no control of the program has the focus.
    Control& activeControl() override;
    void setBusy(bool busy) override;

private:
    Win32TextBox& text1_;
    HCURSOR before_ = nullptr;
};

} // namespace platform::win32
