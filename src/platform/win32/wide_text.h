#pragma once
// On Windows wchar_t is a UTF-16 code unit, so the program's text reaches the API and comes back
// from it as the same code units: the pointers are reinterpreted, nothing is transcoded.

#include <string>
#include <string_view>

static_assert(sizeof(wchar_t) == sizeof(char16_t), "wchar_t is a UTF-16 code unit on Windows");

namespace platform::win32 {

inline const wchar_t* wideText(const std::u16string& text)
{
    return reinterpret_cast<const wchar_t*>(text.c_str());
}

inline const wchar_t* wideData(std::u16string_view text)
{
    return reinterpret_cast<const wchar_t*>(text.data());
}

inline std::u16string fromWide(const wchar_t* text, std::size_t length)
{
    return {reinterpret_cast<const char16_t*>(text), length};
}

inline std::u16string fromWide(const std::wstring& text)
{
    return fromWide(text.data(), text.size());
}

} // namespace platform::win32
