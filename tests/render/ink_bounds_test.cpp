#include "render/ink_bounds.h"

#include <gtest/gtest.h>

#include <vector>

namespace pets {
namespace {

TEST(InkBounds, HoldsEveryPixelThatIsNotFullyTransparent) {
    struct Case {
        const char* what;
        std::vector<QPoint> ink;  // pixels set to a faint, non-zero colour
        QRect bounds;
    };
    // Both edge pixels count: ink at x 3 and 31 gives a width of 31 - 3 + 1 = 29.
    const Case cases[] = {
        {"nothing drawn", {}, QRect()},
        {"one pixel inside", {{7, 5}}, QRect(7, 5, 1, 1)},
        {"the corners", {{0, 0}, {39, 29}}, QRect(0, 0, 40, 30)},
        {"a left and a right pixel on other rows", {{3, 20}, {31, 2}}, QRect(3, 2, 29, 19)},
        {"the last column only", {{39, 10}, {39, 12}}, QRect(39, 10, 1, 3)},
        {"past whole blank runs of pixels", {{17, 3}, {33, 9}}, QRect(17, 3, 17, 7)},
        {"a wider row further down", {{20, 1}, {2, 28}, {38, 28}}, QRect(2, 1, 37, 28)},
    };
    for (const Case& c : cases) {
        QImage frame(40, 30, QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds uninitialised pixels, which could count as ink.
        frame.fill(Qt::transparent);
        for (const QPoint& p : c.ink)
            frame.setPixel(p, qRgba(0, 0, 1, 1));
        EXPECT_EQ(inkBounds(frame), c.bounds) << c.what;
    }
}

// In points at the frame's ratio, a point wider all round (antialiasing); nothing stays nothing.
TEST(InkBounds, InPointsCoverTheInkAtTheFramesRatio) {
    QImage frame(40, 30, QImage::Format_ARGB32_Premultiplied);
    frame.setDevicePixelRatio(2);
    frame.fill(Qt::transparent);
    EXPECT_TRUE(inkInPoints(frame).isEmpty());
    frame.setPixel(QPoint(7, 5), qRgba(0, 0, 1, 1));
    frame.setPixel(QPoint(12, 8), qRgba(0, 0, 1, 1));
    const QRect points = inkInPoints(frame);
    EXPECT_EQ(points, QRect(QPoint(2, 1), QPoint(7, 5)));
    EXPECT_TRUE(toDevicePixels(points, 2).contains(QRect(7, 5, 6, 4)));
}

}  // namespace
}  // namespace pets
