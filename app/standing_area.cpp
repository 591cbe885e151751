/*
 * Turns the monitors into rectangles where the pet may stand and works out positions from those.
 * Placement clamps a point into each rectangle and keeps the closest result. Walking starts from
 * the monitor under the pet and joins its neighbours on both sides. Where no rectangle fits, the
 * given point comes back.
 */
#include "app/standing_area.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

namespace pets {

namespace {

struct Area {
    double x0, x1, y0, y1;
    Span frame;  // the monitor's own left and right edges
};

std::vector<Area> standingAreas(const std::vector<Screen>& screens, double petHeight) {
    ScreenRect all;
    for (const Screen& s : screens)
        all = unite(all, s.frame);
    std::vector<Area> areas;
    for (const Screen& s : screens) {
        // Only the desktop's outer edges lose the margin: monitors at 0..1920 and 1920..3840 give
        // 40..1920 and 1920..3800, so the pet can cross the seam.
        const double x0 = std::max(s.frame.minX(), all.minX() + kEdgeMargin);
        const double x1 = std::min(s.frame.maxX(), all.maxX() - kEdgeMargin);
        const double y0 = s.visibleFrame.null ? s.frame.minY() : s.visibleFrame.minY();
        // The max keeps y0 <= y1 on a monitor too low for the pet, as std::clamp requires.
        const double y1 = std::max(y0, s.frame.maxY() - 0.5 * petHeight);
        if (x0 <= x1) areas.push_back({x0, x1, y0, y1, {s.frame.minX(), s.frame.maxX()}});
    }
    return areas;
}

Vec2 clampInto(const Area& a, Vec2 p) {
    return {std::clamp(p.x, a.x0, a.x1), std::clamp(p.y, a.y0, a.y1)};
}

double distance(Vec2 a, Vec2 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

bool standsAt(const Area& a, double y) {
    return y >= a.y0 && y <= a.y1;
}

// The standing point nearest to `at` and the ground it is above; `at` and no ground when no
// monitor has room for the pet.
std::pair<Vec2, std::optional<double>> nearest(const std::vector<Screen>& screens, Vec2 at,
                                               double petHeight) {
    Vec2 best = at;
    std::optional<double> ground;
    double bestDistance = std::numeric_limits<double>::infinity();
    for (const Area& a : standingAreas(screens, petHeight)) {
        const Vec2 p = clampInto(a, at);
        const double d = distance(p, at);
        // Strictly less, so on a tie the monitor listed first wins.
        if (d < bestDistance) {
            best = p;
            ground = a.y0;
            bestDistance = d;
        }
    }
    return {best, ground};
}

}  // namespace

Vec2 nearestStandingPoint(const std::vector<Screen>& screens, Vec2 at, double petHeight) {
    return nearest(screens, at, petHeight).first;
}

Vec2 nearestGroundPoint(const std::vector<Screen>& screens, Vec2 at, double petHeight) {
    const auto [point, ground] = nearest(screens, at, petHeight);
    return {point.x, ground.value_or(point.y)};
}

Span walkableSpan(const std::vector<Screen>& screens, Vec2 at, double petHeight) {
    const std::vector<Area> areas = standingAreas(screens, petHeight);
    std::optional<Span> span;
    for (const Area& a : areas) {
        if (standsAt(a, at.y) && at.x >= a.frame.min && at.x <= a.frame.max) {
            // The monitor's full width, not its area's, so kEdgeMargin is not taken off the span.
            span = a.frame;
            break;
        }
    }
    if (!span) return {at.x, at.x};
    // Repeats until a pass adds nothing, since monitors come in any order: from 0..1920, with
    // 3840..5000 listed before 1920..3840, the first pass reaches 3840 and the second 5000. The
    // ends only move outward to monitor edges, so the loop finishes.
    for (bool grew = true; grew;) {
        grew = false;
        for (const Area& a : areas) {
            if (!standsAt(a, at.y)) continue;
            if (a.frame.min <= span->max && a.frame.max > span->max) {
                span->max = a.frame.max;
                grew = true;
            }
            if (a.frame.max >= span->min && a.frame.min < span->min) {
                span->min = a.frame.min;
                grew = true;
            }
        }
    }
    return *span;
}

}  // namespace pets
