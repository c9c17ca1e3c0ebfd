#pragma once
// The current date and time as text, in the user's short date and long time forms.

#include <string>

namespace platform {

class Clock {
public:
    virtual ~Clock() = default;
    virtual std::u16string shortDate() const = 0;
    virtual std::u16string longTime() const = 0;
};

} // namespace platform
