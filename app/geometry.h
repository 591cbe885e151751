#pragma once
// Rectangles in global screen points: origin at the primary screen's bottom-left, y up.

#include <algorithm>

namespace pets {

struct ScreenRect {
    double x = 0;
    double y = 0;
    double w = 0;
    double h = 0;
    bool null = true;  // the empty rectangle, identity of unite()

    static ScreenRect of(double x, double y, double w, double h) { return {x, y, w, h, false}; }
    double minX() const { return x; }
    double maxX() const { return x + w; }
    double minY() const { return y; }
    double maxY() const { return y + h; }
    double midX() const { return x + w / 2; }
    bool contains(double px, double py) const {
        return !null && px >= x && px < x + w && py >= y && py < y + h;
    }
    bool operator==(const ScreenRect&) const = default;
};

inline ScreenRect unite(const ScreenRect& a, const ScreenRect& b) {
    if (a.null) return b;
    if (b.null) return a;
    const double x0 = std::min(a.minX(), b.minX());
    const double y0 = std::min(a.minY(), b.minY());
    return ScreenRect::of(x0, y0, std::max(a.maxX(), b.maxX()) - x0,
                          std::max(a.maxY(), b.maxY()) - y0);
}

}  // namespace pets
