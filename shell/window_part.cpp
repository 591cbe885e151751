/*
 * Widens a rectangle to multiples of 16, within the frame's right and bottom edges.
 */
#include "shell/window_part.h"

#include <algorithm>

namespace pets {

QRect fittedPart(const QRect& drawn, QSize frame) {
    constexpr int kStep = 16;
    const auto down = [](int v) { return v / kStep * kStep; };
    // QRect's right edge is inclusive: 31 gives 32, less 1 is 31 again; 32 gives 48, so 47.
    const auto up = [](int v, int limit) { return std::min(limit, (v + kStep) / kStep * kStep); };
    return {QPoint(down(drawn.left()), down(drawn.top())),
            QPoint(up(drawn.right(), frame.width()) - 1, up(drawn.bottom(), frame.height()) - 1)};
}

}  // namespace pets
