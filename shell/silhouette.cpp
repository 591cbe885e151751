#include "shell/silhouette.h"

#include <algorithm>
#include <array>

#include "pet/window_geometry.h"

namespace pets {

void silhouetteRuns(const QImage& frame, std::vector<QRect>& runs) {
    const double ratio = frame.devicePixelRatio();
    std::array<int, kWinW> columns{};  // the device pixel column of each point
    for (int x = 0; x < kWinW; ++x)
        columns[x] = std::min(static_cast<int>(x * ratio), frame.width() - 1);
    // Premultiplied ARGB keeps alpha in the top byte: at least half opaque is >= 0x80000000.
    const auto opaque = [](QRgb pixel) { return pixel >= 0x80000000u; };
    runs.clear();
    for (int y = 0; y < kWinH; ++y) {
        const int row = std::min(static_cast<int>(y * ratio), frame.height() - 1);
        const auto* pixels = reinterpret_cast<const QRgb*>(frame.constScanLine(row));
        int x = 0;
        while (x < kWinW) {
            while (x < kWinW && !opaque(pixels[columns[x]]))
                ++x;
            const int start = x;
            while (x < kWinW && opaque(pixels[columns[x]]))
                ++x;
            if (x > start) runs.emplace_back(start, y, x - start, 1);
        }
    }
}

}  // namespace pets
