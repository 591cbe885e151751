#pragma once
// Deadlines of a steady frame clock: frame n is due at origin + n × period, so the frame rate
// never drifts however late a single timer fires. Standard C++; times in seconds on one
// monotonic clock.

namespace pets {

class FramePacer {
  public:
    // `period` > 0.
    FramePacer(double origin, double period) : origin_(origin), period_(period) {}

    // The delay, in seconds, from `now` (when a frame was handled) to the next deadline
    // more than half a period ahead: a wake-up a little early counts as that frame's, and
    // one late by whole frames skips them rather than catching up in a burst.
    double delayAfter(double now) const;

  private:
    double origin_;
    double period_;
};

}  // namespace pets
