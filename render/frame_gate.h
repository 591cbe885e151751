#pragma once
// Decides whether a new frame of the pet would look different from the one on screen, from
// the motion record alone (no drawing): the state still steps at 60 Hz, but a frame is drawn
// only when some part of the picture moved by more than a fraction of a device pixel or
// faded by more than a few alpha levels since the frame shown, or something discrete changed
// (mode, pose, view, a blink starting, the eyes' look, the bed, a key changing colour). What
// it does not model (poses, walking, dragging, the overlays of poses) is drawn every frame.
//
// The picture is reduced to probes: points of every moving part in device pixels (the
// corners of the body's ink outline under its transform, the flaps' free ends, the pupils,
// the lid edge, the shadow's ends, the sleep letters, the keys, the paws and the typing
// legs) and the alphas of what fades (the body while it turns, the shadow, the letters, the
// keyboard), in a fixed order for a given discrete state. The letters of sleep, soft, fading
// and rising steadily, may move and fade twice as far as the rest before a frame shows it.

#include <optional>
#include <string>
#include <vector>

#include "pet/motion.h"
#include "pet/pet.h"
#include "render/placement.h"

namespace pets {

// Largest movement of any probe point, in device pixels, that counts as no visible change at
// `ratio` device pixels a point: 3/8 of a point, but at least half a device pixel and at
// most three quarters of one.
double gateShift(double ratio);
// Largest change of any probed alpha (0 … 1) that counts as none: 6 of 255 levels.
inline constexpr double kGateAlpha = 6.0 / 255;

// Indices [begin, end) of a probe's points (pairs) or alphas.
struct ProbeRange {
    std::size_t begin = 0;
    std::size_t end = 0;
    bool contains(std::size_t i) const { return i >= begin && i < end; }
    bool operator==(const ProbeRange&) const = default;
};

// Probes that are the same to the last bit (==) are of the same picture, within the gate's
// bound.
struct FrameProbe {
    std::string key;             // the discrete state; probes compare only under one key
    bool always = false;         // not modelled: every frame counts as new
    std::vector<double> points;  // x, y pairs, device pixels
    std::vector<double> alphas;
    double shift = 0.5;  // gateShift() of the ratio probed
    // The letters of sleep, which may move by kLetterSlack times `shift` and fade by
    // kLetterSlack times kGateAlpha before a frame shows it.
    ProbeRange letterPoints;
    ProbeRange letterAlphas;
    bool operator==(const FrameProbe&) const = default;
};
inline constexpr double kLetterSlack = 2;

// The probe of `pet`'s frame at `ratio` device pixels a screen point (the pet drawn at its
// size), the body's outline from `outlines` (null: no body is probed).
FrameProbe probeFrame(const Pet& pet, const Motion& m, double ratio, ArtOutlines* outlines);

// Whether the frame probed as `now` would differ visibly from the one probed as `shown`.
bool differsVisibly(const FrameProbe& shown, const FrameProbe& now);

// What a frame drawn ahead of its time must match to be shown in its place: the pet's own
// clock and the frame's probe, and for a frame the gate does not model the whole pet. Two
// pets under one key are in one state as far as any frame of them shows, for the pet steps
// alike from alike states.
struct FrameKey {
    double t = 0;  // the pet's time, seconds
    FrameProbe probe;
    std::optional<Pet> pet;  // a frame the gate does not model: the pet drawn
    bool operator==(const FrameKey&) const = default;
};
// The key of `pet`'s frame probed as `probe`.
FrameKey keyOf(const Pet& pet, const FrameProbe& probe);

// The gate of one window: admit() says whether to draw this frame and, if so, takes it as
// the frame on screen.
class FrameGate {
  public:
    // The body's outlines from `outlines` (null: none), which must outlive the gate.
    explicit FrameGate(ArtOutlines* outlines = nullptr) : outlines_(outlines) {}
    bool admit(const Pet& pet, double ratio);
    // admit() of a frame already probed.
    bool admit(FrameProbe now);
    // The next admit() draws whatever it is asked (after the window lost its picture).
    void forget() { shown_.reset(); }
    // The probe of the frame last admitted; null before the first.
    const FrameProbe* shown() const { return shown_ ? &*shown_ : nullptr; }

  private:
    ArtOutlines* outlines_;
    std::optional<FrameProbe> shown_;
};

}  // namespace pets
