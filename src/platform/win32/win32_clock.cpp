/*
 * Writes the local date or time as text in the user's regional format. now takes the time,
 * shortDateText and longTimeText wrap the system's formatting call in a lambda, and formatted runs
 * that lambda and converts the result. A failed formatting call ends in an exception from fail.
 */
#include "platform/win32/win32_clock.h"

#include "platform/win32/system_error.h"
#include "platform/win32/wide_text.h"
#include "platform/win32/windows_api.h"

namespace platform::win32 {
namespace {

// Calls format twice, first with no buffer to learn the size, then to fill a buffer of that size.
// what serves only to name the date or time in the error message.
template <typename Format>
std::u16string formatted(Format format, const char16_t* what)
{
    const int size = format(nullptr, 0);
    if (size <= 0)
        fail(u"Cannot write the " + std::u16string(what) + u" as text: " + lastErrorMessage());
    std::wstring text(std::size_t(size), L'\0');
    const int length = format(text.data(), size);
    if (length <= 0)
        fail(u"Cannot write the " + std::u16string(what) + u" as text: " + lastErrorMessage());
    // "10:30:00" is counted as 9 and cut to 8.
    text.resize(std::size_t(length - 1)); // the count includes the final null character
    return fromWide(text);
}

SYSTEMTIME now()
{
    SYSTEMTIME time;
    GetLocalTime(&time);
    return time;
}

} // namespace

std::u16string shortDateText(const SYSTEMTIME& time)
{
    return formatted(
        [&](wchar_t* out, int size) {
            return GetDateFormatEx(LOCALE_NAME_USER_DEFAULT, DATE_SHORTDATE, &time, nullptr, out,
                                   size, nullptr);
        },
        u"date");
}

std::u16string longTimeText(const SYSTEMTIME& time)
{
    return formatted(
        [&](wchar_t* out, int size) {
            // With no flags and no format picture, the system uses the locale's long time format.
            return GetTimeFormatEx(LOCALE_NAME_USER_DEFAULT, 0, &time, nullptr, out, size);
        },
        u"time");
}

std::u16string Win32Clock::shortDate() const
{
    return shortDateText(now());
}

std::u16string Win32Clock::longTime() const
{
    return longTimeText(now());
}

} // namespace platform::win32
