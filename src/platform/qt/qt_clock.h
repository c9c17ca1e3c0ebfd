#pragma once

#include "platform/clock.h"

namespace platform::qt {

// The system locale's short date and long time; the time zone is left out of the time.
class QtClock : public platform::Clock {
public:
    QString shortDate() const override;
    QString longTime() const override;
};

} // namespace platform::qt
