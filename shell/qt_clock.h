/*
 * Takes two independent readings and keeps no state: steady seconds for measuring intervals, wall
 * time for the hour.
 */
#pragma once
// The system's monotonic clock and the local calendar.

#include <QTime>
#include <chrono>

#include "app/clock.h"

namespace pets {

class QtClock final : public Clock {
  public:
    double now() const override {
        // The epoch is unspecified, so only differences between readings count.
        const auto sinceBoot = std::chrono::steady_clock::now().time_since_epoch();
        return std::chrono::duration<double>(sinceBoot).count();
    }
    std::optional<HourMinute> hourMinute() const override {
        // Read once, so 10:59 turning 11:00 cannot give 10:00.
        const QTime time = QTime::currentTime();
        if (!time.isValid()) return std::nullopt;
        return HourMinute{time.hour(), time.minute()};
    }
};

}  // namespace pets
