/*
 * Checks the date and time texts, whose form depends on the user's regional settings. The tests
 * therefore look for parts of the text, and for a change when the day or the second changes,
 * instead of one exact string.
 */
#include "platform/win32/win32_clock.h"

#include "platform/win32/windows_api.h"

#include <gtest/gtest.h>

using platform::win32::longTimeText;
using platform::win32::shortDateText;

namespace {

SYSTEMTIME at(WORD year, WORD month, WORD day, WORD hour, WORD minute, WORD second)
{
    SYSTEMTIME time{};
    time.wYear = year;
    time.wMonth = month;
    time.wDay = day;
    time.wHour = hour;
    time.wMinute = minute;
    time.wSecond = second;
    return time;
}

bool contains(const std::u16string& text, const char16_t* part)
{
    return text.find(part) != std::u16string::npos;
}

} // namespace

TEST(Win32Clock, DateAndTimeInTheUsersForms)
{
    const SYSTEMTIME time = at(2026, 3, 5, 14, 7, 9);
    const std::u16string date = shortDateText(time);
    const std::u16string clock = longTimeText(time);
    // "26" is found in a year of two digits and in 2026 alike.
    EXPECT_TRUE(contains(date, u"26")) << std::string(date.begin(), date.end());
    EXPECT_TRUE(contains(date, u"3") && contains(date, u"5")) << std::string(date.begin(), date.end());
    // The hour is left out, because 14 may be shown as 2.
    EXPECT_TRUE(contains(clock, u"07") && contains(clock, u"09")) << std::string(clock.begin(), clock.end());
    EXPECT_NE(shortDateText(at(2026, 3, 6, 14, 7, 9)), date);
    EXPECT_NE(longTimeText(at(2026, 3, 5, 14, 7, 10)), clock);
    // Win32 formatting calls count the closing null in the length they return, so it could slip
    // into the text.
    EXPECT_EQ(date.find(u'\0'), std::u16string::npos);
}

TEST(Win32Clock, NowGivesText)
{
    const platform::win32::Win32Clock now;
    EXPECT_FALSE(now.shortDate().empty());
    EXPECT_FALSE(now.longTime().empty());
}
