#pragma once
// Text helpers for tests: Latin-1 bytes of a case table as text, text as UTF-8 for a failure
// message, and numbers written as a test expects to read them.

#include <sstream>
#include <string>
#include <string_view>

namespace testText {

// Each byte one character, as the tables of cases write them.
inline std::u16string latin1(std::string_view bytes)
{
    std::u16string text;
    for (const char c : bytes)
        text.push_back(char16_t(static_cast<unsigned char>(c)));
    return text;
}

// For messages; an unpaired surrogate shows as U+FFFD.
inline std::string utf8(std::u16string_view text)
{
    std::string bytes;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] < 0xE000)
            c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
        else if (c >= 0xD800 && c < 0xE000)
            c = 0xFFFD;
        if (c < 0x80) {
            bytes += char(c);
        } else if (c < 0x800) {
            bytes += char(0xC0 | (c >> 6));
            bytes += char(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            bytes += char(0xE0 | (c >> 12));
            bytes += char(0x80 | ((c >> 6) & 0x3F));
            bytes += char(0x80 | (c & 0x3F));
        } else {
            bytes += char(0xF0 | (c >> 18));
            bytes += char(0x80 | ((c >> 12) & 0x3F));
            bytes += char(0x80 | ((c >> 6) & 0x3F));
            bytes += char(0x80 | (c & 0x3F));
        }
    }
    return bytes;
}

// Shortest form with six significant digits: 12, 8.25, 7965.5.
inline std::u16string number(double value)
{
    std::ostringstream out;
    out << value;
    return latin1(out.str());
}

} // namespace testText

namespace testText {

// Bytes in hexadecimal, for a message about a file's contents.
inline std::string hex(std::string_view bytes)
{
    static const char digits[] = "0123456789abcdef";
    std::string out;
    for (const char c : bytes) {
        out += digits[static_cast<unsigned char>(c) >> 4];
        out += digits[static_cast<unsigned char>(c) & 15];
    }
    return out;
}

} // namespace testText
