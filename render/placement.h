#pragma once
// Where the painters put the moving parts of the pet, for the painters and the frame gate
// alike (the gate probes what the painters draw from these alone): view points (y up, the
// window's bottom-left at the origin), sprite pixels of the artwork, radians. Standard C++.

#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

#include "character/char.h"
#include "pet/math.h"
#include "pet/motion.h"

namespace pets {

class Pet;

// The outline of an artwork image's ink, for estimating from the motion alone how far the
// drawn body moves: under any affine map, no point of a convex polygon moves further than
// the farthest-moving of its corners.
struct ArtOutline {
    double width = 0;  // the image's size, sprite pixels
    double height = 0;
    // A convex polygon around the pixels that are not fully transparent (no ink lies further
    // than half a sprite pixel outside it), corners in sprite pixels (origin at the image's
    // top-left, y down), in order round it.
    std::vector<Vec2> hull;
};

// Where the outlines of the artwork's ink come from, by the artwork's name (the artwork
// store); null for an artwork that does not load.
class ArtOutlines {
  public:
    virtual const ArtOutline* outline(std::string_view name) = 0;

  protected:
    ~ArtOutlines() = default;
};

// A 2-D affine map: (x, y) -> (a x + c y + e, b x + d y + f).
struct Affine {
    double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;

    // This map applied after `o`.
    Affine then(const Affine& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,     a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.e + c * o.f + e, b * o.e + d * o.f + f};
    }
    Affine translated(double x, double y) const { return then({1, 0, 0, 1, x, y}); }
    Affine rotated(double radians) const;
    Affine scaled(double x, double y) const { return then({x, 0, 0, y, 0, 0}); }
    Vec2 map(double x, double y) const { return {a * x + c * y + e, b * x + d * y + f}; }
};

// How the body faces for a turn (−1 … 1), the turn eased in and out: the front view narrows to
// half width as |turn| reaches 0.5, where the side view takes over at half width and widens
// back; the side artwork faces left and is mirrored for a positive turn.
struct Facing {
    bool front;
    bool flip;  // mirrored horizontally about the anchor line
    double xs;  // horizontal squash, 0.5 … 1
};
Facing facingOf(double turn);

// The body's rotation about its pivot: the motion's, and in the side view a nod with the gaze.
double bodyRotation(bool front, const Motion& m, const Pet& pet);

// Points a sprite pixel of the body's artwork: the front artwork, `frontPixels` high, is the
// character's height; the side artwork is scaled as the character says.
double pointsPerSpritePixel(const Char& c, double frontPixels, bool front);

// The body's artwork as the body painter draws it: `k` points a sprite pixel, the image's
// size in sprite pixels, and the share of its width on the anchor line.
struct BodyArt {
    double k;
    double width;
    double height;
    double anchor;
};

// The body's map from its artwork's sprite pixels (x right from the image's left edge, y up
// from its bottom) to view points, the anchor line on `cx` and the bottom on `groundY`,
// raised, squashed, turned and laid down as `m` says.
Affine bodyMap(const Pet& pet, const Motion& m, const Facing& facing, const BodyArt& art, double cx,
               double groundY);

// How far a flap swings now, sprite pixels at its free end.
double flapSwing(const Flap& flap, double t, const Motion& m);

// The shadow under the body: its width on the ground and how much of it is left as the body
// rises (half from a lift of 110 points), its alpha.
struct ShadowPlace {
    double grounded;   // points, on the ground
    double narrowing;  // 0.5 … 1
    double alpha;
};
ShadowPlace shadowOf(const Motion& m, double heightPt);

// The three letters of sleep, rising to the right of `origin` as they grow and fade in and
// out: each letter's baseline start and size (points), and its alpha.
struct SleepLetter {
    Vec2 at;
    double size;
    double alpha;
};
// Where the letters start for a pet `heightPt` tall standing at (cx, groundY).
Vec2 sleepOrigin(const Motion& m, double heightPt, double cx, double groundY);
std::array<SleepLetter, 3> sleepLetters(double t, Vec2 origin);

// Where the pupils look: their offset from the middle of the eye, sprite pixels, y up.
Vec2 gazeOffset(const Pet& pet);

// The keyboard while typing fades it in: how far below its place it still is, points.
double keyboardSink(double typingA);
// How far a key goes down under a paw pressing it by `press` (0 … 1), points.
double keyTravel(double press);
// How high a paw (of a character without typing legs) stands above its resting place: lifted
// off the key as the press lets go, down on it as it presses, points.
double pawRaise(const Pet& pet, double press);

// Whether the body is drawn from its typing base with its legs raised over the keys: in the
// front view, with two legs or more, not walking.
bool typingLegs(const Pet& pet, const Motion& m, bool front);
// How far typing leg `leg` is lifted now, sprite pixels: as the other paw presses.
double typingLift(const Pet& pet, std::size_t leg);

}  // namespace pets
