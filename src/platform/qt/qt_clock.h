#pragma once

#include "platform/clock.h"

#include <QLocale>

namespace platform::qt {

// The locale's short date and long time; the time zone is left out of the time.
class QtClock : public platform::Clock {
public:
    explicit QtClock(QLocale locale = QLocale::system()) : locale_(std::move(locale)) {}
    std::u16string shortDate() const override;
    std::u16string longTime() const override;

private:
    QLocale locale_;
};

// The locale's long time form without its time zone field and what the field brings along: the
// brackets around it and the space or comma that parts it from the time.
QString longTimeFormat(const QLocale& locale);

} // namespace platform::qt
