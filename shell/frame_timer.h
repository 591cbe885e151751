#pragma once
// The app's frame tick on the main thread's event loop, on the 1/60 s deadlines of a steady
// clock (app/frame_pacer.h), so the rate neither drifts nor rounds to whole milliseconds.
// Each `tick` says how long it may wait (whole frames); the timer sleeps that long unless
// wake() brings the next tick forward to the next frame's deadline, where a 60 Hz timer
// would have ticked (at once when that is past), after `woken` has run.

#include <QTimer>
#include <functional>

#include "app/frame_pacer.h"
#include "shell/wake_events.h"

namespace pets {

class FrameTimer {
  public:
    // `tick` returns the seconds until the next tick, at least one frame; `woken` runs on
    // every wake(), before the event that caused it is handled.
    FrameTimer(std::function<double()> tick, std::function<void()> woken);
    ~FrameTimer();
    FrameTimer(const FrameTimer&) = delete;
    FrameTimer& operator=(const FrameTimer&) = delete;
    // The first tick at the next frame; from then on, the application's events that could
    // change what the pet does wake the timer (shell/wake_events.h).
    void start();
    // Something may change what the pet does: runs `woken`, and the next tick comes at the
    // next frame. Cheap; any number of times.
    void wake();

  private:
    void fire();
    void arm(double deadline, double now);

    std::function<double()> tick_;
    std::function<void()> woken_;
    QTimer timer_;
    FramePacer pacer_;
    WakeEvents wakes_;
    double nextFrame_ = 0;  // the first frame's deadline after the last tick
    double armedFor_ = 0;   // the deadline the timer runs to
};

}  // namespace pets
