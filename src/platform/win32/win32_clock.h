#pragma once
// The current date and time as text, in the user's short date and long time forms.

#include "platform/clock.h"

#include <string>

struct _SYSTEMTIME;

namespace platform::win32 {

std::u16string shortDateText(const _SYSTEMTIME& time);
std::u16string longTimeText(const _SYSTEMTIME& time);

class Win32Clock : public Clock {
public:
    std::u16string shortDate() const override;
    std::u16string longTime() const override;
};

} // namespace platform::win32
