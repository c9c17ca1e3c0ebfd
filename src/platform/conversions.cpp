#include "platform/conversions.h"

#include <array>
#include <charconv>
#include <cmath>

namespace platform {
namespace {

// Numbers are ASCII; a text with any other character cannot convert.
std::optional<std::string> asciiTrimmed(QStringView text)
{
    const QStringView trimmed = text.trimmed();
    std::string ascii;
    ascii.reserve(static_cast<std::size_t>(trimmed.size()));
    for (const QChar c : trimmed) {
        if (c.unicode() > 0x7f)
            return std::nullopt;
        ascii.push_back(static_cast<char>(c.unicode()));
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
    if (ec != std::errc() || ptr != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace

std::optional<float> textToSingle(QStringView text)
{
    const auto ascii = asciiTrimmed(text);
    if (!ascii || ascii->empty())
        return std::nullopt;
    return parseWhole<float>(*ascii);
}

std::optional<std::int16_t> textToInt16(QStringView text)
{
    const auto ascii = asciiTrimmed(text);
    if (!ascii || ascii->empty())
        return std::nullopt;
    const auto value = parseWhole<double>(*ascii);
    if (!value)
        return std::nullopt;
    const double rounded = std::nearbyint(*value);
    if (rounded < INT16_MIN || rounded > INT16_MAX)
        return std::nullopt;
    return static_cast<std::int16_t>(rounded);
}

QString singleToText(float value)
{
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return QString::fromLatin1(buffer.data(), result.ptr - buffer.data());
}

QString int16ToText(std::int16_t value)
{
    return QString::number(value);
}

} // namespace platform
