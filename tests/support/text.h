#pragma once
// Text helpers for tests: Latin-1 bytes of a case table as text, text as UTF-8 for a failure
// message, and numbers written as a test expects to read them.

#include "platform/text_codec.h"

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

// For messages, in the program's own UTF-8.
inline std::string utf8(std::u16string_view text)
{
    return platform::encodeText(text, platform::TextEncoding::Utf8).bytes;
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
