#pragma once
// Where the pet may stand on a desktop of monitors of any sizes and places: on each monitor,
// from the bottom of its visible area (its ground) up to half the pet's height below its top,
// and never within kEdgeMargin of the desktop's outer left and right edges. The empty parts of
// the desktop's bounding box, beside a smaller monitor, are no place for the pet.

#include <vector>

#include "app/desktop.h"

namespace pets {

inline constexpr double kEdgeMargin = 40;  // points

// The point nearest to `at` where a pet `petHeight` points tall may stand; `at` itself when it
// may stand there. `screens` is not empty.
Vec2 nearestStandingPoint(const std::vector<Screen>& screens, Vec2 at, double petHeight);
// The nearest standing point on the ground of its monitor: where the pet lands when the
// monitors change. `screens` is not empty.
Vec2 nearestGroundPoint(const std::vector<Screen>& screens, Vec2 at, double petHeight);

struct Span {
    double min;
    double max;
};

// The stretch of x a pet standing at `at` can walk along without leaving the monitors: the
// monitor it stands on and those beside it, one after the other, on which its height is a
// standing height. `screens` is not empty and `at` a standing point.
Span walkableSpan(const std::vector<Screen>& screens, Vec2 at, double petHeight);

}  // namespace pets
