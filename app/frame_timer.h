#pragma once
// The app's frame tick: calls `tick` at 60 Hz on the main thread's event loop, each call
// re-armed against the next 1/60 s deadline of a steady clock (app/frame_pacer.h), so the
// rate neither drifts nor rounds to whole milliseconds.

#include <QTimer>
#include <functional>

#include "app/frame_pacer.h"

namespace pets {

class FrameTimer {
  public:
    explicit FrameTimer(std::function<void()> tick);
    void start();

  private:
    void fire();
    void arm(double delaySeconds);

    std::function<void()> tick_;
    QTimer timer_;
    FramePacer pacer_;
};

}  // namespace pets
