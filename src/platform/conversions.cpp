/*
 * Converts numbers to and from text without using the locale. Reading trims white space, narrows
 * the text to ASCII, then parses it as a whole, and a failure at any step gives an empty optional
 * instead of an exception. Integers take the same path through a double and are then rounded and
 * range-checked. Writing formats into a small stack buffer and widens the characters.
 */
#include "platform/conversions.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string>

namespace platform {
namespace {

// The white space a hand-edited value may carry around it: the ASCII controls tab to carriage
// return and the space and separator characters of Unicode.
bool isSpace(char16_t c)
{
    return c == u' ' || (c >= 0x09 && c <= 0x0d) || c == 0x85 || c == 0xa0 || c == 0x1680
        || (c >= 0x2000 && c <= 0x200a) || c == 0x2028 || c == 0x2029 || c == 0x202f || c == 0x205f
        || c == 0x3000;
}

std::u16string_view trimmed(std::u16string_view text)
{
    // The result is a view into the caller's text, and text of white space alone becomes empty.
    while (!text.empty() && isSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

// Numbers are ASCII; a text with any other character cannot convert.
std::optional<std::string> asciiTrimmed(std::u16string_view text)
{
    const std::u16string_view trimmedText = trimmed(text);
    std::string ascii;
    ascii.reserve(trimmedText.size());
    for (const char16_t c : trimmedText) {
        if (c > 0x7f)
            return std::nullopt;
        ascii.push_back(static_cast<char>(c));
    }
    // from_chars takes no leading plus, which a hand-edited value may well have.
    if (ascii.size() > 1 && ascii.front() == '+' && ascii[1] != '-')
        ascii.erase(0, 1);
    return ascii;
}

template <typename Number>
std::optional<Number> parseWhole(const std::string& ascii)
{
    Number value{};
    const char* end = ascii.data() + ascii.size();
    const auto [ptr, ec] = std::from_chars(ascii.data(), end, value, std::chars_format::general);
    // The whole text must be used up, so "12pt" fails; "1e99" is out of range for a float, and
    // "inf" and "nan", which from_chars accepts, are refused as not finite.
    if (ec != std::errc() || ptr != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace

std::optional<float> textToSingle(std::u16string_view text)
{
    const auto ascii = asciiTrimmed(text);
    if (!ascii || ascii->empty())
        return std::nullopt;
    return parseWhole<float>(*ascii);
}

std::optional<std::int16_t> textToInt16(std::u16string_view text)
{
    const auto ascii = asciiTrimmed(text);
    if (!ascii || ascii->empty())
        return std::nullopt;
    const auto value = parseWhole<double>(*ascii);
    if (!value)
        return std::nullopt;
    // In the default rounding mode 60.5 gives 60 and 61.5 gives 62.
    const double rounded = std::nearbyint(*value);
    // Checked after rounding and before the cast, which is undefined for a value out of range:
    // 32767.4 fits, 32767.5 becomes 32768 and does not.
    if (rounded < INT16_MIN || rounded > INT16_MAX)
        return std::nullopt;
    return static_cast<std::int16_t>(rounded);
}

std::u16string singleToText(float value)
{
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::u16string(buffer.data(), result.ptr);
}

std::u16string int16ToText(std::int16_t value)
{
    // The longest value, "-32768", takes six characters; to_chars adds no terminator, so
    // result.ptr marks the end.
    std::array<char, 8> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::u16string(buffer.data(), result.ptr);
}

} // namespace platform
