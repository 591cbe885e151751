#pragma once
// Small helpers shared by the props and the effects.

#include <QPainterPath>

namespace pets::Painter {

// A closed heart outline (not drawn) about (x, y), view points with y up: the notch between
// the lobes at (x, y + 5s/16), the tip at (x, y − 17s/16), the widest points at x ± s.
QPainterPath heartPath(double x, double y, double s);

// A deterministic hash of (i, x) in [0, 1): the same arguments give the same value.
double rnd(int i, double x);

}  // namespace pets::Painter
