#pragma once
// Drawing colours: components 0 … 1, treated as sRGB.

#include <QColor>

#include "character/char.h"

namespace pets {

// Components outside 0 … 1 are clamped.
inline QColor rgba(double r, double g, double b, double a = 1) {
    const auto unit = [](double v) { return static_cast<float>(v < 0 ? 0 : v > 1 ? 1 : v); };
    return QColor::fromRgbF(unit(r), unit(g), unit(b), unit(a));
}

// A character colour (components 0 … 255), opaque.
inline QColor rgb(const RGBc& c) {
    return rgba(c.r / 255, c.g / 255, c.b / 255);
}

// `color` with its alpha replaced.
inline QColor withAlpha(QColor color, double a) {
    color.setAlphaF(static_cast<float>(a < 0 ? 0 : a > 1 ? 1 : a));
    return color;
}

}  // namespace pets
