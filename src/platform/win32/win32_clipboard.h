#pragma once
// The system clipboard in CF_UNICODETEXT. The clipboard's owner is a message-only window of this
// object's own, as the system gives text only to a clipboard opened by a window.

#include "platform/clipboard.h"

#include <string>

struct HWND__;

namespace platform::win32 {

class Win32Clipboard : public Clipboard {
public:
    Win32Clipboard();
    ~Win32Clipboard();
    Win32Clipboard(const Win32Clipboard&) = delete;
    Win32Clipboard& operator=(const Win32Clipboard&) = delete;

    // Empties the clipboard of every format.
    void clear() override;
    void setText(const std::u16string& text) override;
    // The clipboard's text up to its first null character; empty when it holds none.
    std::u16string text() const override;

private:
    HWND__* owner_;
};

} // namespace platform::win32
