#pragma once
// Conversions between text and the numbers the program keeps: single-precision floats (window
// geometry in twips, font sizes in points) and 16-bit signed integers (print options). Text is
// always written with "." as the decimal separator, so stored values read back on any locale.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Finite numbers only; surrounding spaces are allowed, anything else after the number is not.
std::optional<float> textToSingle(std::u16string_view text);

// Rounds a fraction to the nearest integer (halves to even); empty when the result does not fit.
std::optional<std::int16_t> textToInt16(std::u16string_view text);

// The shortest decimal text that reads back as the same float: 7965, 9.75, 1e+20.
std::u16string singleToText(float value);

std::u16string int16ToText(std::int16_t value);

} // namespace platform
