#include "render/ink_bounds.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace pets {

namespace {

constexpr int kChunk = 16;  // pixels looked at once when searching a row from its ends
constexpr int kRun = 1024;  // pixels compared at once against transparent ones

bool blank(const quint32* pixels, int count) {
    static const std::array<quint32, kRun> zeros{};
    for (; count > 0; pixels += kRun, count -= kRun) {
        const int n = std::min(count, kRun);
        if (std::memcmp(pixels, zeros.data(), static_cast<std::size_t>(n) * 4) != 0) return false;
    }
    return true;
}

// The first pixel of `row` in [from, to) that is not transparent, or `to`.
int firstInk(const quint32* row, int from, int to) {
    int x = from;
    while (x + kChunk <= to && blank(row + x, kChunk))
        x += kChunk;
    while (x < to && row[x] == 0)
        ++x;
    return x;
}

// The last pixel of `row` in [from, to) that is not transparent, or from - 1.
int lastInk(const quint32* row, int from, int to) {
    int x = to;
    while (x - kChunk >= from && blank(row + x - kChunk, kChunk))
        x -= kChunk;
    while (x > from && row[x - 1] == 0)
        --x;
    return x - 1;
}

}  // namespace

QRect inkBounds(const QImage& frame) {
    const int w = frame.width();
    const auto row = [&](int y) {
        return reinterpret_cast<const quint32*>(frame.constScanLine(y));
    };
    int top = 0;
    int bottom = frame.height() - 1;
    while (top <= bottom && blank(row(top), w))
        ++top;
    while (bottom >= top && blank(row(bottom), w))
        --bottom;
    if (top > bottom) return {};
    int left = w;
    int right = -1;
    for (int y = top; y <= bottom; ++y) {
        // Only what could widen the box is looked at.
        left = std::min(left, firstInk(row(y), 0, left));
        right = std::max(right, lastInk(row(y), right + 1, w));
    }
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

QRect inkInPoints(const QImage& frame) {
    const QRectF ink(inkBounds(frame));
    if (ink.isEmpty()) return {};
    const double ratio = frame.devicePixelRatio();
    return QRectF(ink.topLeft() / ratio, ink.size() / ratio).toAlignedRect().adjusted(-1, -1, 1, 1);
}

QRect toDevicePixels(const QRect& points, double ratio) {
    return QRectF(QPointF(points.topLeft()) * ratio, QSizeF(points.size()) * ratio).toAlignedRect();
}

}  // namespace pets
