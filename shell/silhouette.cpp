#include "shell/silhouette.h"

#include <algorithm>
#include <array>

#include "pet/window_geometry.h"

namespace pets {

namespace {

constexpr int kLargestWidth = 2 * kWinW;  // points: a frame twice the medium pet's, at most

}  // namespace

void silhouetteRuns(const QImage& frame, std::vector<QRect>& runs) {
    const double ratio = frame.devicePixelRatio();
    // The frame's size in points: its device pixels are the points times the ratio, rounded up.
    const int width = std::min(static_cast<int>(frame.width() / ratio + 1e-6), kLargestWidth);
    const int height = static_cast<int>(frame.height() / ratio + 1e-6);
    std::array<int, kLargestWidth> columns{};  // the device pixel column of each point
    for (int x = 0; x < width; ++x)
        columns[x] = std::min(static_cast<int>(x * ratio), frame.width() - 1);
    // Premultiplied ARGB keeps alpha in the top byte: at least half opaque is >= 0x80000000.
    const auto opaque = [](QRgb pixel) { return pixel >= 0x80000000u; };
    runs.clear();
    for (int y = 0; y < height; ++y) {
        const int row = std::min(static_cast<int>(y * ratio), frame.height() - 1);
        const auto* pixels = reinterpret_cast<const QRgb*>(frame.constScanLine(row));
        int x = 0;
        while (x < width) {
            while (x < width && !opaque(pixels[columns[x]]))
                ++x;
            const int start = x;
            while (x < width && opaque(pixels[columns[x]]))
                ++x;
            if (x > start) runs.emplace_back(start, y, x - start, 1);
        }
    }
}

}  // namespace pets
