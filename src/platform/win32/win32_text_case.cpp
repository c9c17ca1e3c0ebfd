/*
 * Lowercases UTF-16 text with two calls of the same mapping, the first to measure the result and
 * the second to fill it.
 */
#include "platform/win32/win32_text_case.h"

#include "platform/win32/system_error.h"
#include "platform/win32/wide_text.h"
#include "platform/win32/windows_api.h"

namespace platform::win32 {

std::u16string Win32TextCase::toLower(std::u16string_view text) const
{
    // LCMapStringEx rejects a zero length, so empty text would otherwise end in fail().
    if (text.empty())
        return {};
    const int length = int(text.size());
    const int size = LCMapStringEx(LOCALE_NAME_USER_DEFAULT, LCMAP_LOWERCASE, wideData(text), length, nullptr,
                                   0, nullptr, nullptr, 0);
    if (size <= 0)
        fail(u"Cannot lower the case of a text: " + lastErrorMessage());
    // With an explicit input length, the size counts no terminator.
    std::u16string lower(std::size_t(size), u'\0');
    LCMapStringEx(LOCALE_NAME_USER_DEFAULT, LCMAP_LOWERCASE, wideData(text), length,
                  reinterpret_cast<wchar_t*>(lower.data()), size, nullptr, nullptr, 0);
    return lower;
}

} // namespace platform::win32
