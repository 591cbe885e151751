#pragma once
// A clock that moves only when told; the calendar starts at 12:30.

#include "app/clock.h"

namespace pets::testing {

class FakeClock final : public Clock {
  public:
    double now() const override { return now_; }
    std::optional<HourMinute> hourMinute() const override { return hm_; }

    void advance(double seconds) { now_ += seconds; }
    void setHourMinute(std::optional<HourMinute> hm) { hm_ = hm; }

  private:
    double now_ = 1000;
    std::optional<HourMinute> hm_ = HourMinute{12, 30};
};

}  // namespace pets::testing
