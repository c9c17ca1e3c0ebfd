#include "platform/conversions.h"

#include <gtest/gtest.h>

using platform::textToInt16;
using platform::textToSingle;

TEST(Conversions, TextToSingleAcceptsFiniteDecimalNumbersOnly)
{
    const struct {
        const char* text;
        std::optional<float> expected;
    } cases[] = {
        {"300", 300.0f},      {" 9.75 ", 9.75f},    {"-1125", -1125.0f}, {"1e3", 1000.0f},
        {"+5", 5.0f},         {"8.25", 8.25f},      {"", std::nullopt},  {"   ", std::nullopt},
        {"abc", std::nullopt}, {"1,5", std::nullopt}, {"12px", std::nullopt},
        {"nan", std::nullopt}, {"inf", std::nullopt}, {"-inf", std::nullopt},
        {"1e39", std::nullopt}, {"0x10", std::nullopt}, {"\xc2\xbd", std::nullopt},
        {"+-5", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(textToSingle(QString::fromUtf8(c.text)), c.expected) << c.text;
}

TEST(Conversions, TextToInt16RoundsHalvesToEvenAndRefusesWhatDoesNotFit)
{
    const struct {
        const char* text;
        std::optional<std::int16_t> expected;
    } cases[] = {
        {"60", 60},       {" 66 ", 66},        {"-32768", -32768},   {"32767", 32767},
        {"60.5", 60},     {"61.5", 62},        {"59.6", 60},         {"1e2", 100},
        {"32768", std::nullopt}, {"-32769", std::nullopt}, {"32767.6", std::nullopt},
        {"", std::nullopt}, {"sixty", std::nullopt}, {"nan", std::nullopt}, {"1e300", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(textToInt16(QString::fromUtf8(c.text)), c.expected) << c.text;
}

TEST(Conversions, SingleToTextIsShortestAndReadsBackExactly)
{
    EXPECT_EQ(platform::singleToText(7965.0f), QStringLiteral("7965"));
    EXPECT_EQ(platform::singleToText(9.75f), QStringLiteral("9.75"));
    EXPECT_EQ(platform::singleToText(-300.0f), QStringLiteral("-300"));
    EXPECT_EQ(platform::singleToText(0.1f), QStringLiteral("0.1"));
    for (const float value : {0.1f, 1234.567f, 1e20f, -3.3e-7f, 16777217.0f, 8.25f})
        EXPECT_EQ(textToSingle(platform::singleToText(value)), value) << value;
    EXPECT_EQ(platform::int16ToText(-32768), QStringLiteral("-32768"));
}
