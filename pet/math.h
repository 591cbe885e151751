#pragma once
// Shared numeric helpers of the pose curves, the simulation and the renderer.

#include <algorithm>
#include <cmath>

namespace pets {

// Smoothstep of x clamped to [0, 1]: v² × (3 − 2v). A NaN argument counts as 0.
inline double ease(double x) {
    const double v = std::isnan(x) ? 0.0 : std::min(std::max(x, 0.0), 1.0);
    return v * v * (3.0 - 2.0 * v);
}

// max(lo, min(v, hi)); arguments in the order value, low, high.
inline double clamp(double v, double lo, double hi) {
    return std::max(lo, std::min(v, hi));
}

// Frame-rate independent approach of q towards goal at rate (per second) over dt seconds.
inline void approach(double& q, double goal, double rate, double dt) {
    q += (goal - q) * (1.0 - std::exp(-rate * dt));
}

// Frame-rate independent exponential decay of q at rate (per second) over dt seconds.
inline void decay(double& q, double rate, double dt) {
    q *= std::exp(-rate * dt);
}

}  // namespace pets
