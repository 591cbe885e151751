#pragma once
// The pet's frames for its window: which ticks draw one, and the drawing. None is drawn while
// nothing of the pet can be seen (the screen saver is on, the display is off, or its window
// is covered by others or off every screen), else those whose picture the frame gate finds
// visibly new. The pet keeps stepping either way, so it wakes exactly as it would have.
// Looking ahead, copies of the pet stepped into the next ticks are judged as if the frames
// found before them were shown, and each due frame gets a key to draw it ahead by.

#include <QImage>
#include <optional>

#include "render/frame_gate.h"

namespace pets {

class ArtStore;
class Pet;
class QtDesktop;

class PetFrames {
  public:
    // `pet` is the one on screen; `store` its character's artwork.
    PetFrames(const QtDesktop& desktop, const Pet& pet, ArtStore& store);

    // Whether the frame of this tick, at `ratio` device pixels a point, would look different
    // from the one on screen; when it says so, the new one counts as shown.
    bool due(double ratio);
    // The key of the frame due() last took as shown; none before the first.
    std::optional<FrameKey> shownKey() const;
    // Begins looking ahead from the frame on screen.
    void beginLookAhead() { lookGate_ = gate_; }
    // The key of the frame of `pet` (a copy stepped ahead) at `ratio` where it would be due,
    // the frames this look-ahead found due before it counting as shown; none where it would
    // not.
    std::optional<FrameKey> dueAhead(const Pet& pet, double ratio);
    // Draws the whole frame of `pet` (the pet on screen or a copy) into `target`, made the
    // frame's size (renderFrame()) at `ratio` device pixels a point, transparent where there
    // is no pet. On the frame worker thread, while the window waits.
    void paint(const Pet& pet, QImage& target, double ratio) const;
    void paint(QImage& target, double ratio) const { paint(pet_, target, ratio); }
    // The next due() draws, whatever the gate says (the window changed its size).
    void redrawAll() { gate_.forget(); }

  private:
    // Nothing of the pet can be seen.
    bool unseen() const;

    const QtDesktop& desktop_;
    const Pet& pet_;
    ArtStore& store_;
    FrameGate gate_;
    FrameGate lookGate_;  // the gate as a look-ahead leaves it
    bool held_ = false;
};

}  // namespace pets
