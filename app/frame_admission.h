#pragma once
// Which ticks draw a frame of the pet: none while nothing of it can be seen (the screen saver
// is on, the display is off, or its window is covered by others or off every screen), else
// those whose picture the frame gate finds visibly new. The pet keeps stepping either way, so
// it wakes exactly as it would have.

#include "render/frame_gate.h"

namespace pets {

class Pet;
class QtDesktop;

class FrameAdmission {
  public:
    FrameAdmission(const QtDesktop& desktop, const Pet& pet) : desktop_(desktop), pet_(pet) {}

    // Whether to draw the frame of this tick at `ratio` device pixels a point.
    bool operator()(double ratio);
    // Whether this tick would draw a frame of `pet` (the real pet or a copy stepped ahead) at
    // `ratio`: what operator() would answer, without changing anything.
    bool wouldAdmit(const Pet& pet, double ratio) const;

  private:
    // Nothing of the pet can be seen.
    bool unseen() const;

    const QtDesktop& desktop_;
    const Pet& pet_;
    FrameGate gate_;
    bool held_ = false;
};

}  // namespace pets
