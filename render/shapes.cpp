/*
 * Traces a heart as a closed outline of 40 straight segments and hashes an index with a number
 * into a repeatable fraction; neither keeps any state.
 */
#include "render/shapes.h"

#include <cmath>
#include <numbers>

namespace pets::Painter {

QPainterPath heartPath(double x, double y, double s) {
    QPainterPath path;
    const double u = s / 16;
    // The curve at th = 0: 13 − 5 − 2 − 1 = 5, so step 40 comes back to this point.
    path.moveTo(x, y + 5 * u);
    for (int i = 1; i <= 40; ++i) {
        const double th = 2 * std::numbers::pi * i / 40;
        const double sn = std::sin(th);
        path.lineTo(x + 16 * sn * sn * sn * u, y + (13 * std::cos(th) - 5 * std::cos(2 * th) -
                                                    2 * std::cos(3 * th) - std::cos(4 * th)) *
                                                       u);
    }
    path.closeSubpath();
    return path;
}

double rnd(int i, double x) {
    const double v = std::sin(78.233 * x + 12.9898 * i) * 43758.5453;
    const double f = v - std::floor(v);
    // A tiny negative v rounds v − floor(v) up to exactly 1.
    return f < 1 ? f : 0;
}

}  // namespace pets::Painter
