/*
 * Empties, fills and reads the system clipboard as UTF-16 text. Each operation opens it through
 * OpenClipboardScope, with owner_ as the opening window, and the scope closes it on return or on
 * an exception. The clipboard is shared with other programs, so setText prepares its memory first
 * and holds the clipboard open only to empty and fill it.
 */
#include "platform/win32/win32_clipboard.h"

#include "platform/win32/system_error.h"
#include "platform/win32/wide_text.h"
#include "platform/win32/windows_api.h"

#include <cstring>

namespace platform::win32 {
namespace {

// Another program may hold the clipboard for a moment, as clipboard viewers do after each change.
class OpenClipboardScope {
public:
    // Waits 10 ms after each of up to 50 failed attempts, so the calling thread can block for
    // about half a second. When it throws, the destructor does not run, so a clipboard that was
    // never opened is not closed.
    explicit OpenClipboardScope(HWND owner)
    {
        for (int attempt = 0; attempt < 50; ++attempt) {
            if (OpenClipboard(owner))
                return;
            Sleep(10);
        }
        fail(u"Cannot open the clipboard: " + lastErrorMessage());
    }
    ~OpenClipboardScope() { CloseClipboard(); }
    OpenClipboardScope(const OpenClipboardScope&) = delete;
    OpenClipboardScope& operator=(const OpenClipboardScope&) = delete;
};

void emptyOpenClipboard()
{
    if (!EmptyClipboard())
        fail(u"Cannot empty the clipboard: " + lastErrorMessage());
}

} // namespace

Win32Clipboard::Win32Clipboard()
    : owner_(CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                             GetModuleHandleW(nullptr), nullptr))
{
}

Win32Clipboard::~Win32Clipboard()
{
    if (owner_)
        DestroyWindow(owner_);
}

void Win32Clipboard::clear()
{
    const OpenClipboardScope open(owner_);
    emptyOpenClipboard();
}

void Win32Clipboard::setText(const std::u16string& text)
{
    const std::size_t bytes = (text.size() + 1) * sizeof(char16_t);
    // SetClipboardData needs movable memory. The size includes the final null: 3 units take 8
    // bytes.
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
    if (!memory)
        fail(u"Cannot put the text on the clipboard: " + lastErrorMessage());
    std::memcpy(GlobalLock(memory), text.c_str(), bytes);
    GlobalUnlock(memory);
    const OpenClipboardScope open(owner_);
    // Emptying makes owner_ the clipboard's owner, so it has to come before SetClipboardData.
    emptyOpenClipboard();
    // Once the clipboard has the memory, it is the clipboard's to free.
    if (!SetClipboardData(CF_UNICODETEXT, memory)) {
        // Read before GlobalFree, which could replace the last error.
        const std::u16string reason = lastErrorMessage();
        GlobalFree(memory);
        fail(u"Cannot put the text on the clipboard: " + reason);
    }
}

std::u16string Win32Clipboard::text() const
{
    // This check needs no open clipboard, so without text there is neither a wait nor an
    // exception.
    if (!IsClipboardFormatAvailable(CF_UNICODETEXT))
        return {};
    const OpenClipboardScope open(owner_);
    // The handle remains the clipboard's: its text is copied while the clipboard is open, and the
    // memory is not freed here.
    HANDLE memory = GetClipboardData(CF_UNICODETEXT);
    if (!memory)
        return {};
    const auto* data = static_cast<const wchar_t*>(GlobalLock(memory));
    if (!data)
        return {};
    // The block can be larger than its text, and another program's data may lack the null, so the
    // block's size bounds the search. In a block of 16 bytes holding "ab" and a null, units is 8
    // and length ends at 2.
    const std::size_t units = GlobalSize(memory) / sizeof(wchar_t);
    std::size_t length = 0;
    while (length < units && data[length] != L'\0')
        ++length;
    std::u16string text = fromWide(data, length);
    GlobalUnlock(memory);
    return text;
}

} // namespace platform::win32
