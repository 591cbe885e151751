/*
 * Tries three spots around the pet in order and takes the first that lies wholly inside the area;
 * when none does, the side spot is clamped into it.
 */
#include "app/alert_placement.h"

#include <algorithm>

namespace pets {

namespace {

constexpr double kGap = 8;  // points between the pet and its message

bool inside(Vec2 origin, double w, double h, const ScreenRect& area) {
    return origin.x >= area.minX() && origin.x + w <= area.maxX() && origin.y >= area.minY() &&
           origin.y + h <= area.maxY();
}

}  // namespace

Vec2 placeBeside(const ScreenRect& pet, double w, double h, const ScreenRect& area) {
    const bool towardsLeft = pet.midX() > area.midX();
    const double x = towardsLeft ? pet.midX() - w : pet.midX();
    const double sideX = towardsLeft ? pet.minX() - kGap - w : pet.maxX() + kGap;
    const Vec2 side{sideX, pet.minY()};
    for (const Vec2 origin : {Vec2{x, pet.maxY() + kGap}, Vec2{x, pet.minY() - kGap - h}, side}) {
        if (inside(origin, w, h, area)) return origin;
    }
    // The inner max keeps clamp's upper bound from dropping below its lower one: a 500 wide
    // message in an area from 0 to 400 gets x = 0.
    return {std::clamp(side.x, area.minX(), std::max(area.minX(), area.maxX() - w)),
            std::clamp(side.y, area.minY(), std::max(area.minY(), area.maxY() - h))};
}

}  // namespace pets
