#include "render/ink_bounds.h"

#include <algorithm>

namespace pets {

QRect inkBounds(const QImage& frame) {
    const int w = frame.width();
    const auto blank = [&](int y, int x0, int x1) {
        const auto* row = reinterpret_cast<const quint32*>(frame.constScanLine(y));
        return std::all_of(row + x0, row + x1, [](quint32 p) { return p == 0; });
    };
    int top = 0;
    int bottom = frame.height() - 1;
    while (top <= bottom && blank(top, 0, w))
        ++top;
    while (bottom >= top && blank(bottom, 0, w))
        --bottom;
    if (top > bottom) return {};
    int left = w;
    int right = -1;
    for (int y = top; y <= bottom; ++y) {
        const auto* row = reinterpret_cast<const quint32*>(frame.constScanLine(y));
        for (int x = 0; x < left; ++x) {
            if (row[x] != 0) {
                left = x;
                break;
            }
        }
        for (int x = w - 1; x > right; --x) {
            if (row[x] != 0) {
                right = x;
                break;
            }
        }
    }
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

}  // namespace pets
