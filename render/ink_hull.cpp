#include "render/ink_hull.h"

#include <QRgb>
#include <algorithm>
#include <cmath>

namespace pets {

namespace {

// Twice the signed area of the triangle (o, a, b): positive when o → a → b turns left.
double cross(const Vec2& o, const Vec2& a, const Vec2& b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// The corners of the leftmost and rightmost inked pixel's square of every row.
std::vector<Vec2> rowEnds(const QImage& img) {
    std::vector<Vec2> ends;
    for (int y = 0; y < img.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        int left = 0;
        while (left < img.width() && qAlpha(row[left]) == 0)
            ++left;
        if (left == img.width()) continue;
        int right = img.width() - 1;
        while (qAlpha(row[right]) == 0)
            --right;
        for (const double x : {static_cast<double>(left), right + 1.0}) {
            ends.push_back({x, static_cast<double>(y)});
            ends.push_back({x, y + 1.0});
        }
    }
    return ends;
}

// Andrew's monotone chain: the hull's corners in order, none on a straight edge.
std::vector<Vec2> convexHull(std::vector<Vec2> p) {
    std::sort(p.begin(), p.end(),
              [](const Vec2& a, const Vec2& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    if (p.size() < 3) return p;
    std::vector<Vec2> h(2 * p.size());
    std::size_t k = 0;
    for (const Vec2& v : p) {
        while (k >= 2 && cross(h[k - 2], h[k - 1], v) <= 0)
            --k;
        h[k++] = v;
    }
    for (std::size_t i = p.size() - 1, lower = k + 1; i-- > 0;) {
        while (k >= lower && cross(h[k - 2], h[k - 1], p[i]) <= 0)
            --k;
        h[k++] = p[i];
    }
    h.resize(k - 1);
    return h;
}

// How far `v` lies outside the line from `a` to `b` of a hull in the order convexHull gives.
double beyond(const Vec2& a, const Vec2& b, const Vec2& v) {
    const double len = std::hypot(b.x - a.x, b.y - a.y);
    return len > 0 ? cross(a, v, b) / len : std::hypot(v.x - a.x, v.y - a.y);
}

// The hull with runs of corners dropped wherever every corner of the run lies less than
// `tolerance` outside the line between the corners kept on either side of it.
std::vector<Vec2> simplify(const std::vector<Vec2>& h, double tolerance) {
    const std::size_t n = h.size();
    if (n <= 3) return h;
    const auto at = [&](std::size_t i) -> const Vec2& { return h[i % n]; };
    const auto spans = [&](std::size_t from, std::size_t to) {
        for (std::size_t k = from + 1; k < to; ++k) {
            if (beyond(at(from), at(to), at(k)) >= tolerance) return false;
        }
        return true;
    };
    std::vector<Vec2> kept;
    for (std::size_t i = 0; i < n;) {
        kept.push_back(h[i]);
        std::size_t j = i + 1;
        while (j < n && spans(i, j + 1))
            ++j;
        i = j;
    }
    return kept.size() >= 3 ? kept : h;
}

}  // namespace

ArtOutline inkHull(const QImage& img) {
    ArtOutline out{static_cast<double>(img.width()), static_cast<double>(img.height()), {}};
    const QImage argb = img.format() == QImage::Format_ARGB32_Premultiplied
                            ? img
                            : img.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    out.hull = simplify(convexHull(rowEnds(argb)), 0.5);
    return out;
}

}  // namespace pets
