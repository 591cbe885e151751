/*
 * Gives seconds since the Unix epoch, with milliseconds kept as a fraction (1500 ms is 1.5), and
 * the local time as hour and minute.
 */
#pragma once
// The system clock and the local calendar.

#include <QDateTime>

#include "app/clock.h"

namespace pets {

class QtClock final : public Clock {
  public:
    double now() const override {
        return static_cast<double>(QDateTime::currentMSecsSinceEpoch()) / 1000.0;
    }
    std::optional<HourMinute> hourMinute() const override {
        const QTime time = QTime::currentTime();
        if (!time.isValid()) return std::nullopt;
        return HourMinute{time.hour(), time.minute()};
    }
};

}  // namespace pets
