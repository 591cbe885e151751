#include "shell/window_part.h"

#include <algorithm>

#include "pet/window_geometry.h"

namespace pets {

QRect fittedPart(const QRect& drawn) {
    constexpr int kStep = 16;
    const auto down = [](int v) { return v / kStep * kStep; };
    const auto up = [](int v, int limit) { return std::min(limit, (v + kStep) / kStep * kStep); };
    return {QPoint(down(drawn.left()), down(drawn.top())),
            QPoint(up(drawn.right(), kWinW) - 1, up(drawn.bottom(), kWinH) - 1)};
}

}  // namespace pets
