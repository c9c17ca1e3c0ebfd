#include "platform/win32/win32_screen.h"

#include "platform/win32/system_error.h"
#include "platform/win32/win32_text_box.h"

namespace platform::win32 {

Control& Win32Screen::activeControl()
{
    if (GetFocus() != text1_.handle())
        fail(u"No control has the focus.");
    return text1_;
}

// The command runs without taking messages, so the pointer stays as set until it ends.
void Win32Screen::setBusy(bool busy)
{
    if (busy) {
        before_ = SetCursor(LoadCursorW(nullptr, IDC_WAIT));
        return;
    }
    SetCursor(before_ ? before_ : LoadCursorW(nullptr, IDC_ARROW));
    before_ = nullptr;
}

} // namespace platform::win32
