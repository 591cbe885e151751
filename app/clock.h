#pragma once
// The pet's two clocks: a monotonic one for every interval, and the local calendar's hour and
// minute, the only reading of the wall clock.

#include <optional>

namespace pets {

struct HourMinute {
    int hour;    // 0 … 23
    int minute;  // 0 … 59
};

class Clock {
  public:
    virtual ~Clock() = default;
    // Seconds since an arbitrary fixed epoch, on a clock that never goes back and does not move
    // when the system clock is set.
    virtual double now() const = 0;
    // The current hour and minute in the user's time zone; none when the calendar cannot tell.
    virtual std::optional<HourMinute> hourMinute() const = 0;
};

}  // namespace pets
