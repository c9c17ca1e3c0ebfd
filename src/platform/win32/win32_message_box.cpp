#include "platform/win32/win32_message_box.h"

#include "platform/win32/wide_text.h"
#include "platform/win32/windows_api.h"

namespace platform::win32 {

void Win32MessageBox::show(const std::u16string& text, const std::optional<std::u16string>& title)
{
    const bool owned = owner_ && IsWindowVisible(owner_);
    // A box of no shown window is made topmost: system-modal is application-modal with the
    // topmost style, and unlike MB_TOPMOST alone Wine honours it too.
    const UINT style = MB_OK | (owned ? 0u : MB_SYSTEMMODAL | MB_TOPMOST | MB_SETFOREGROUND);
    MessageBoxW(owned ? owner_ : nullptr, wideText(text), wideText(title.value_or(u"Quillet")), style);
}

} // namespace platform::win32
