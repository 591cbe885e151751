#pragma once
// The pet's frames for its window: which ticks draw one, and the drawing. None is drawn while
// nothing of the pet can be seen (the screen saver is on, the display is off, or its window
// is covered by others or off every screen), else those whose picture the frame gate finds
// visibly new. The pet keeps stepping either way, so it wakes exactly as it would have.

#include <QImage>

#include "render/frame_gate.h"

namespace pets {

class ArtStore;
class Pet;
class QtDesktop;

class PetFrames {
  public:
    // `pet` is the one on screen; `store` its character's artwork.
    PetFrames(const QtDesktop& desktop, const Pet& pet, ArtStore& store)
        : desktop_(desktop), pet_(pet), store_(store) {}

    // Whether the frame of this tick, at `ratio` device pixels a point, would look different
    // from the one on screen; when it says so, the new one counts as shown.
    bool due(double ratio);
    // Whether a frame of `pet` (the real pet or a copy stepped ahead) at `ratio` would be due
    // now: what due() would answer, without changing anything.
    bool wouldBeDue(const Pet& pet, double ratio) const;
    // Draws the whole frame of the pet on screen into `target` (kWinW × kWinH points at the
    // image's device pixel ratio, transparent where there is no pet). On the frame worker
    // thread, while the window waits.
    void paint(QImage& target) const;

  private:
    // Nothing of the pet can be seen.
    bool unseen() const;

    const QtDesktop& desktop_;
    const Pet& pet_;
    ArtStore& store_;
    FrameGate gate_;
    bool held_ = false;
};

}  // namespace pets
