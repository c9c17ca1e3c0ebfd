/*
 * Checks the conversions between UTF-16 text and single-precision or 16-bit integer numbers, in
 * both directions. Two tables pair a text with the number it must give, or with std::nullopt where
 * it must be refused. The last test writes numbers as text and reads them back through
 * textToSingle, so it leans on the parser that the first table pins down.
 */
#include "platform/conversions.h"

#include <gtest/gtest.h>

using platform::textToInt16;
using platform::textToSingle;

TEST(Conversions, TextToSingleAcceptsFiniteDecimalNumbersOnly)
{
    const struct {
        const char16_t* text;
        std::optional<float> expected;
    } cases[] = {
        {u"300", 300.0f},      {u" 9.75 ", 9.75f},    {u"-1125", -1125.0f}, {u"1e3", 1000.0f},
        {u"+5", 5.0f},         {u"8.25", 8.25f},      {u"", std::nullopt},  {u"   ", std::nullopt},
        {u"abc", std::nullopt}, {u"1,5", std::nullopt}, {u"12px", std::nullopt},
        {u"nan", std::nullopt}, {u"inf", std::nullopt}, {u"-inf", std::nullopt},
        {u"1e39", std::nullopt}, {u"0x10", std::nullopt}, {u"\u00bd", std::nullopt},
        {u"+-5", std::nullopt},
        // Unicode spaces around the number are trimmed as well; a zero-width space is no space.
        {u"\u00a0 7\u3000", 7.0f}, {u"\u2028" u"7\u0085", 7.0f}, {u"\u200b" u"7", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(textToSingle(c.text), c.expected) << testing::PrintToString(std::u16string(c.text));
}

// A half goes to the even neighbour, so 60.5 gives 60 and 61.5 gives 62. 32767.6 would round to
// 32768, one past the largest std::int16_t, and is refused rather than clamped.
TEST(Conversions, TextToInt16RoundsHalvesToEvenAndRefusesWhatDoesNotFit)
{
    const struct {
        const char16_t* text;
        std::optional<std::int16_t> expected;
    } cases[] = {
        {u"60", 60},       {u" 66 ", 66},        {u"-32768", -32768},   {u"32767", 32767},
        {u"60.5", 60},     {u"61.5", 62},        {u"59.6", 60},         {u"1e2", 100},
        {u"32768", std::nullopt}, {u"-32769", std::nullopt}, {u"32767.6", std::nullopt},
        {u"", std::nullopt}, {u"sixty", std::nullopt}, {u"nan", std::nullopt}, {u"1e300", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(textToInt16(c.text), c.expected) << testing::PrintToString(std::u16string(c.text));
}

TEST(Conversions, SingleToTextIsShortestAndReadsBackExactly)
{
    EXPECT_EQ(platform::singleToText(7965.0f), u"7965");
    EXPECT_EQ(platform::singleToText(9.75f), u"9.75");
    EXPECT_EQ(platform::singleToText(-300.0f), u"-300");
    EXPECT_EQ(platform::singleToText(0.1f), u"0.1");
    // 16777217 is 2^24 + 1, which a float cannot hold: the literal is already 16777216, and that
    // is the value that must come back.
    for (const float value : {0.1f, 1234.567f, 1e20f, -3.3e-7f, 16777217.0f, 8.25f})
        EXPECT_EQ(textToSingle(platform::singleToText(value)), value) << value;
    EXPECT_EQ(platform::int16ToText(-32768), u"-32768");
}
