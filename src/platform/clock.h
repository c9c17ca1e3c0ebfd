#pragma once
// The current date and time as text, in the user's short date and long time forms.

#include <QString>

namespace platform {

class Clock {
public:
    virtual ~Clock() = default;
    virtual QString shortDate() const = 0;
    virtual QString longTime() const = 0;
};

} // namespace platform
