#pragma once
// Modal message boxes with an OK button only and no icon; the text breaks lines at CR LF. A box
// with no shown window of the program under it, as the refused second copy's, is put on top and
// brought to the foreground, so that it cannot open unseen behind other windows.

#include "platform/message_box.h"

#include <optional>
#include <string>

struct HWND__;

namespace platform::win32 {

class Win32MessageBox : public MessageBox {
public:
    // The window a box belongs to and stays above, once it is shown.
    void setOwner(HWND__* owner) { owner_ = owner; }

    // Without a title the box bears the application's title.
    void show(const std::u16string& text, const std::optional<std::u16string>& title = std::nullopt) override;

private:
    HWND__* owner_ = nullptr;
};

} // namespace platform::win32
