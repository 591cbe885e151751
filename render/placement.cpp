/*
 * Turns the motion record and the pet's state into positions, sizes and angles, without drawing.
 * The functions keep no state, so callers with the same inputs get the same places. bodyMap()
 * combines the facing, the artwork's scale and the motion into one affine map, and the others give
 * the shadow, sleep letters, gaze and typing parts their offsets.
 */
#include "render/placement.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "pet/pet.h"

namespace pets {

Affine Affine::rotated(double radians) const {
    const double cs = std::cos(radians);
    const double sn = std::sin(radians);
    return then({cs, sn, -sn, cs, 0, 0});
}

Facing facingOf(double turn) {
    // The turn is capped at 1 because the easing curve falls again beyond it. A turn of 0.25 eases
    // to 0.156, a front view at width 0.844; 0.5 eases to exactly 0.5 and already takes the side
    // view.
    const double a = std::min(std::abs(turn), 1.0);
    const double s = a * a * (3 - 2 * a);
    return s < 0.5 ? Facing{true, false, 1 - s} : Facing{false, turn > 0, s};
}

double bodyRotation(bool front, const Motion& m, const Pet& pet) {
    return m.rot + (front ? 0 : pet.gazeY * 0.05);
}

double pointsPerSpritePixel(const Char& c, double frontPixels, bool front) {
    return c.heightPt / frontPixels * (front ? 1 : c.sideRel);
}

Affine bodyMap(const Pet& pet, const Motion& m, const Facing& facing, const BodyArt& art, double cx,
               double groundY) {
    const Char& c = pet.c();
    const double h = c.heightPt;
    // Each step added to the chain acts before those already in it, so a sprite pixel meets them
    // from the last line up: anchor to zero, scale, squash and mirror, turn about the pivot, lay
    // down, move into place. Reordering them changes the picture.
    Affine t = Affine{}.translated(cx + m.dx, groundY + m.lift);
    if (m.bed > 0.001) {
        // Laying down turns the top to the left by up to 1.42 radians, about 81 degrees; the shift
        // of half the height to the right keeps the lying body centred near cx.
        t = t.translated(0.5 * h * m.bed, h * m.bed * (0.5 * c.bodyW + 0.02));
        t = t.rotated(1.42 * m.bed);
    }
    const double pivot = art.k * art.height * m.pivot;
    t = t.translated(0, pivot).rotated(bodyRotation(facing.front, m, pet)).translated(0, -pivot);
    const double xs = facing.xs * m.sx;
    return t.scaled(facing.flip ? -xs : xs, m.sy)
        .scaled(art.k, art.k)
        .translated(-art.anchor * art.width, 0);
}

double flapSwing(const Flap& flap, double t, const Motion& m) {
    return std::sin(t * flap.speed + flap.phase) * flap.amp * m.gain;
}

ShadowPlace shadowOf(const Motion& m, double heightPt) {
    return {0.62 * heightPt * m.shadow, 1 - std::min(m.lift / 220, 0.5), m.shadow * 0.16};
}

Vec2 sleepOrigin(const Motion& m, double heightPt, double cx, double groundY) {
    return {cx - 0.35 * heightPt * m.bed, groundY + m.lift + heightPt * (0.9 - 0.3 * m.bed)};
}

std::array<SleepLetter, 3> sleepLetters(double t, Vec2 origin) {
    std::array<SleepLetter, 3> letters;
    for (int i = 0; i < 3; ++i) {
        const double rise = 0.35 * t + i / 3.0;
        // At a phase of 0.5 a letter is 41 points right of the origin and 12 below it, 19 points
        // large and fully opaque.
        const double ph = rise - std::floor(rise);
        letters[static_cast<std::size_t>(i)] = {{origin.x + 28 + 26 * ph, origin.y - 30 + 36 * ph},
                                                14 + 10 * ph,
                                                std::sin(ph * std::numbers::pi)};
    }
    return letters;
}

Vec2 gazeOffset(const Pet& pet) {
    return {pet.gazeX * pet.c().gazeMX, pet.gazeY * pet.c().gazeMY};
}

double keyboardSink(double typingA) {
    return 6 * (1 - typingA);
}

double keyTravel(double press) {
    return 3 * press;
}

double pawRaise(const Pet& pet, double press) {
    return -2.5 * press + (1 - press) * 0.035 * pet.c().heightPt * std::min(1.5 * pet.typingA, 1.0);
}

bool typingLegs(const Pet& pet, const Motion& m, bool front) {
    return m.legAmt <= 0.02 && front && pet.c().frontLegs.size() >= 2 && pet.typingA > 0.05;
}

double typingLift(const Pet& pet, std::size_t leg) {
    const std::size_t own = leg == 0 ? 0 : 1;
    // The paw's own press holds its leg down: the other paw alone gives 1, both together 0.5, and
    // its own alone −0.5, which the next line cuts to 0.
    const double press = pet.pawPress[1 - own] - 0.5 * pet.pawPress[own];
    return pet.c().legLift * std::max(press, 0.0) * 0.55 * pet.typingA;
}

}  // namespace pets
