// The y-up canvas: images and text come out upright, angles turn counter-clockwise.
#include <gtest/gtest.h>

#include <numbers>

#include "render/canvas.h"
#include "render/glyph_cache.h"
#include "tests/render/render_fixture.h"

namespace pets::testing {
namespace {

const QColor kRed(255, 0, 0);
const QColor kBlue(0, 0, 255);

TEST(CanvasTest, ImagesAreUprightInTheYUpSpaceAndInAFlippedLocalSpace) {
    // Top half red, bottom half blue, in a 10 × 10 view-point square at (100, 50).
    const QImage art = quarters(10, 10, kRed, kRed, kBlue, kBlue);
    const QImage up = paintFrame([&](Canvas& g) { g.drawImage(QRectF(100, 50, 10, 10), art); });
    const QImage down = paintFrame([&](Canvas& g) {
        g.translate(100, 60);
        g.scale(1, -1);
        g.drawImageYDown(QRectF(0, 0, 10, 10), art, QRectF(0, 0, 10, 10));
    });
    for (const QImage& frame : {up, down}) {
        EXPECT_TRUE(near(colorAt(frame, 105, 58), kRed));
        EXPECT_TRUE(near(colorAt(frame, 105, 51), kBlue));
        EXPECT_EQ(inkBoxInPoints(frame), QRectF(100, 50, 10, 10));
    }
}

TEST(CanvasTest, PositiveAnglesTurnCounterClockwise) {
    const QImage frame = paintFrame([](Canvas& g) {
        g.translate(100, 100);
        g.rotate(std::numbers::pi / 2);
        g.fillRect(QRectF(10, -1, 20, 2), kRed);  // along +x before the turn
    });
    EXPECT_TRUE(near(colorAt(frame, 100, 120), kRed));
    EXPECT_EQ(alphaAt(frame, 120, 100), 0);
}

TEST(CanvasTest, TextStandsUprightOnTheBottomOfItsLineBox) {
    GlyphCache glyphs;
    const GlyphRun& run = glyphs.run(QStringLiteral("L"), TextWeight::bold);
    const QImage frame = paintFrame([&](Canvas& g) { g.fillText({50, 100}, run, 40, Qt::black); });
    const QRectF ink = inkBoxInPoints(frame, 128);
    ASSERT_FALSE(ink.isEmpty());
    // "L" sits on the baseline, one descent above the given point.
    EXPECT_NEAR(ink.y(), 100 + 40 * run.descent, 1.5);
    EXPECT_GE(ink.left(), 50);
    // Upright: the foot of the "L" is wider than its top.
    const auto widthAt = [&](double y) {
        int n = 0;
        for (int x = 0; x < kWinW; ++x)
            n += alphaAt(frame, x, y) >= 128;
        return n;
    };
    EXPECT_GT(widthAt(ink.y() + 1), 2 * widthAt(ink.y() + ink.height() - 2));
}

TEST(CanvasTest, EmojiKeepTheirColours) {
    GlyphCache glyphs;
    const GlyphCache::SizedFont& font = glyphs.emoji(30);
    const QImage frame = paintFrame([&](Canvas& g) {
        g.drawText({100, 100}, QStringLiteral(u"\u23F0"), font.font, font.descent, Qt::black);
    });
    const QRectF ink = inkBoxInPoints(frame, 128);
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_GE(ink.y(), 100);
    bool coloured = false;
    for (int x = 0; x < kWinW && !coloured; ++x) {
        for (int y = 0; y < kWinH && !coloured; ++y) {
            const QColor c = frame.pixelColor(x, y);
            coloured = c.alpha() > 200 && c.saturation() > 120;
        }
    }
    EXPECT_TRUE(coloured) << "no colour emoji font";
}

}  // namespace
}  // namespace pets::testing
