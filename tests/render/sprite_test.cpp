// The body compositor: flapping bands, the holes they leave, and stepping and typing legs.
// The fixtures are 100 × 100 pixel fronts drawn 100 points tall (one point a pixel).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

#include "tests/render/render_fixture.h"

namespace pets::testing {
namespace {

const QColor kRed(255, 0, 0), kGreen(0, 255, 0), kBlue(0, 0, 255);
constexpr double kHalfPi = std::numbers::pi / 2;

TEST(SpriteTest, FlapColumnsMoveByTheirWeightAlongTheBand) {
    Char c = plainChar();
    c.frontFlaps = {Flap{60, 20, 90, 40, 60, 90, 10, kHalfPi, 0}};  // swing +10 at the far end
    QImage front = solid(100, 100, kRed);
    paintRect(front, QRect(60, 20, 31, 21), kGreen);
    const QImage frame = frontBody(c, front, Motion{});

    EXPECT_TRUE(near(spriteColor(frame, 89, 12), kGreen));  // far end: raised by 10
    EXPECT_EQ(spriteColor(frame, 88, 37).alpha(), 0);       // … leaving its place empty
    EXPECT_TRUE(near(spriteColor(frame, 63, 38), kGreen));  // root: in place
    EXPECT_TRUE(near(spriteColor(frame, 63, 12), kRed));
}

// A red front `size` pixels square with its legs painted blue.
QImage withLegs(int size, const std::vector<Leg>& legs) {
    QImage front = solid(size, size, kRed);
    for (const Leg& l : legs)
        paintRect(front, QRectF(l.x0, l.y0, l.x1 - l.x0, l.y1 - l.y0).toRect(), kBlue);
    return front;
}

// Where the ink lies across each device column (`alongX`) or row from `from` to `to`: the
// alpha-weighted mean of its rows (or columns); none where a line has no ink.
std::vector<std::optional<double>> inkCentres(const QImage& img, int from, int to, bool alongX) {
    std::vector<std::optional<double>> centres;
    const int across = alongX ? img.height() : img.width();
    for (int i = from; i < to; ++i) {
        double sum = 0, weight = 0;
        for (int j = 0; j < across; ++j) {
            const int a = qAlpha(alongX ? img.pixel(i, j) : img.pixel(j, i));
            sum += a * j;
            weight += a;
        }
        centres.push_back(weight > 0 ? std::optional<double>(sum / weight) : std::nullopt);
    }
    return centres;
}

// A 3-pixel line through the middle of a band 70 pixels long, whose far end swings by 30:
// bent, it must stay whole, and step from one device pixel to the next by no more than
// its steepest slope, 1.5 × 30 / 70, allows.
TEST(SpriteTest, AFlappingBandBendsWithoutStepsAtItsCuts) {
    struct Case {
        bool horizontal;
        double ratio;
    };
    for (const Case& k : {Case{false, 1}, Case{false, 2}, Case{true, 1}, Case{true, 2}}) {
        Char c = plainChar();
        QImage front = solid(100, 100, Qt::transparent);
        if (k.horizontal) {
            c.frontFlaps = {Flap{20, 20, 40, 90, 20, 90, 30, kHalfPi, 0, true}};
            paintRect(front, QRect(29, 20, 3, 70), kBlue);
        } else {
            c.frontFlaps = {Flap{20, 20, 90, 40, 20, 90, 30, kHalfPi, 0}};
            paintRect(front, QRect(20, 29, 70, 3), kBlue);
        }
        const QImage frame = frontBody(c, front, Motion{}, nullptr, k.ratio);
        // The device column (row) of the band's first sprite column (row).
        const QPointF corner = spritePoint(0, 0);
        const int origin =
            static_cast<int>(k.ratio * (k.horizontal ? kWinH - corner.y() : corner.x()));
        const std::vector<std::optional<double>> centres =
            inkCentres(frame, origin + static_cast<int>(k.ratio * 21),
                       origin + static_cast<int>(k.ratio * 89), !k.horizontal);
        for (std::size_t i = 0; i < centres.size(); ++i) {
            ASSERT_TRUE(centres[i]) << k.horizontal << " ratio " << k.ratio << " at " << i;
            if (i > 0) {
                EXPECT_LE(std::abs(*centres[i] - *centres[i - 1]), 1.0)
                    << k.horizontal << " ratio " << k.ratio << " at " << i;
            }
        }
    }
}

// The same line bent under its full swing follows the weight curve, 30 × u^1.5 sprite
// pixels up at u along the band, in every device column within half a device pixel: the
// straight bends of its slices make no visible difference.
TEST(SpriteTest, ABentBandFollowsItsWeightCurve) {
    Char c = plainChar();
    c.frontFlaps = {Flap{20, 20, 90, 40, 20, 90, 30, kHalfPi, 0}};
    QImage front = solid(100, 100, Qt::transparent);
    paintRect(front, QRect(20, 29, 70, 3), kBlue);
    for (const double ratio : {1.0, 2.0, 3.0}) {
        const QImage frame = frontBody(c, front, Motion{}, nullptr, ratio);
        const int first = static_cast<int>(std::ceil(ratio * spritePoint(21, 0).x()));
        const int last = static_cast<int>(std::floor(ratio * spritePoint(89, 0).x()));
        const std::vector<std::optional<double>> centres = inkCentres(frame, first, last, true);
        for (int i = first; i < last; ++i) {
            const double x = (i + 0.5) / ratio - spritePoint(0, 0).x();
            const double up = 30 * std::pow(std::clamp((x - 20) / 70, 0.0, 1.0), 1.5);
            const double row = (kWinH - spritePoint(x, 30.5 - up).y()) * ratio - 0.5;
            const std::optional<double>& centre = centres[static_cast<std::size_t>(i - first)];
            ASSERT_TRUE(centre) << "ratio " << ratio << " at " << x;
            EXPECT_NEAR(*centre, row, 0.5) << "ratio " << ratio << " at " << x;
        }
    }
}

// A band at rest is the artwork as painted, even where it is see-through: its slices
// neither overlap (doubling the ink) nor leave seams (where the hole shows).
TEST(SpriteTest, ABandAtRestIsDrawnAsPainted) {
    QImage front = solid(100, 100, kRed);
    paintRect(front, QRect(12, 12, 66, 56), QColor(0, 0, 255, 120));
    for (const bool horizontal : {false, true}) {
        for (const double ratio : {1.0, 2.0, 3.0}) {
            Char c = plainChar();
            const QImage painted = frontBody(c, front, Motion{}, nullptr, ratio);
            c.frontFlaps = {Flap{10, 10, 80, 70, 10, 80, 30, 0, 0, horizontal}};
            const QImage frame = frontBody(c, front, Motion{}, nullptr, ratio);
            const std::optional<QPoint> at = firstDifference(frame, painted, 3);
            EXPECT_FALSE(at) << horizontal << " ratio " << ratio << " at " << at->x() << ", "
                             << at->y();
        }
    }
}

TEST(SpriteTest, OverlappingBandsKeepTheirOverlapOnTheBody) {
    Char c = plainChar();
    // Every column at full weight, swung far out of the window: only the holes remain.
    c.frontFlaps = {Flap{10, 10, 50, 50, -1000, -999, 400, kHalfPi, 0},
                    Flap{30, 30, 70, 70, -1000, -999, 400, kHalfPi, 0}};
    const QImage frame = frontBody(c, solid(100, 100, kRed), Motion{});
    EXPECT_TRUE(near(spriteColor(frame, 40, 40), kRed));
    EXPECT_EQ(spriteColor(frame, 20, 20).alpha(), 0);
    EXPECT_EQ(spriteColor(frame, 60, 60).alpha(), 0);
    EXPECT_TRUE(near(spriteColor(frame, 85, 85), kRed));
}

TEST(SpriteTest, TypingLegsTakeOverOnlyWhileTheWalkIsStill) {
    Char c = plainChar();
    c.frontLegs = {Leg{20, 60, 45, 100, 0}, Leg{55, 60, 80, 100, std::numbers::pi}};
    const QImage front = withLegs(100, c.frontLegs);
    Pet pet = makePet(c);
    pet.typingA = 0.5;
    pet.pawPress = {1, 0};  // paw 0 presses: leg 1 rises by 26 × 0.55 × 0.5
    for (const auto& [legAmt, raised] : {std::pair{0.02, true}, std::pair{0.03, false}}) {
        Motion m;
        m.legAmt = legAmt;
        const QImage frame = frontBody(c, front, m, &pet);
        EXPECT_EQ(spriteColor(frame, 67, 98).alpha() == 0, raised) << legAmt;
        EXPECT_TRUE(near(spriteColor(frame, 32, 98), kBlue)) << legAmt;
    }
}

// A 300-pixel front drawn 100 points tall, so that at ratios 1 to 3 a sprite pixel is a
// third of a device pixel to one, with the legs' edges between device pixels: the legs'
// holes are blurred into their neighbours when the base is scaled, and the typing legs must
// cover that again, at rest and raised.
TEST(SpriteTest, TypingLegsLeaveNoSeamAtTheEdgesOfTheirHoles) {
    Char c = plainChar();
    c.frontLegs = {Leg{61, 180, 136, 300, 0}, Leg{164, 180, 239, 300, std::numbers::pi}};
    const QImage front = withLegs(300, c.frontLegs);
    for (const double ratio : {1.0, 2.0, 3.0}) {
        const QImage painted = frontBody(c, front, Motion{}, nullptr, ratio);
        Pet pet = makePet(c);
        pet.typingA = 1;
        const std::optional<QPoint> at =
            firstDifference(frontBody(c, front, Motion{}, &pet, ratio), painted, 3);
        EXPECT_FALSE(at) << "at rest, ratio " << ratio << " at " << at->x() << ", " << at->y();
        pet.pawPress = {1, 0};  // leg 1 rises by 26 × 0.55 sprite pixels
        const QImage raised = frontBody(c, front, Motion{}, &pet, ratio);
        // The body's columns either side of the raised leg stay opaque down to its foot.
        for (const double x : {163.5, 239.5}) {
            for (double y = 182; y < 284; y += 4) {
                const QPointF p = spritePoint(x / 3, y / 3) * ratio;
                const QColor px = raised.pixelColor(static_cast<int>(p.x()),
                                                    static_cast<int>(kWinH * ratio - p.y()));
                EXPECT_GE(px.alpha(), 250) << "ratio " << ratio << " at " << x << ", " << y;
            }
        }
    }
}

TEST(SpriteTest, AWalkingLegRisesUpToAThresholdAndShortensBeyondIt) {
    Char c = plainChar();
    c.frontLegs = {Leg{20, 60, 45, 100, kHalfPi}};  // at its highest when the phase is 0
    QImage front = solid(100, 100, kRed);
    paintRect(front, QRect(20, 60, 25, 40), kBlue);
    struct Case {
        double lift;
        double bottom;  // view y of the foot
        double height;  // drawn height of the blue leg
    };
    // The cut starts 16 pixels above the leg: 56 rows. Up to 14.4 the leg only rises; the
    // rest of the lift shortens it.
    for (const Case& k :
         {Case{10, kGroundY + 10, 40}, Case{30, kGroundY + 30, 40 * (56 - 15.6) / 56}}) {
        c.legLift = k.lift;
        Motion m;
        m.legAmt = 1;
        const QImage frame = frontBody(c, front, m);
        double low = 1e9, high = -1e9;
        for (double y = 0; y < kWinH; ++y) {
            const QColor px = colorAt(frame, spritePoint(32, 0).x(), y + 0.5);
            if (px.blue() > 200 && px.red() < 60) {
                low = std::min(low, y);
                high = std::max(high, y + 1);
            }
        }
        EXPECT_NEAR(low, k.bottom, 1) << k.lift;
        EXPECT_NEAR(high - low, k.height, 1.5) << k.lift;
    }
}

TEST(SpriteTest, TheChinRestSwapsTheBaseAndCarriesThePawOnItsArm) {
    Char c = plainChar();
    // The paw travels from (20, 80) to (60, 30); the arm starts at (65, 85).
    c.chinRest = ChinRest{"paw", "resting", 20, 80, 60, 30, 6, 0};
    QImage paw = solid(100, 100, Qt::transparent);
    paintRect(paw, QRect(15, 75, 10, 10), kGreen);
    ArtDir dir;
    dir.put(c.front, solid(100, 100, kRed));
    dir.put("resting", solid(100, 100, kBlue));
    dir.put("paw", paw);
    ArtStore store(dir.path());
    const Pet pet = makePet(c);
    const auto draw = [&](double chin, bool front) {
        Motion m;
        m.chin = chin;
        return paintFrame([&](Canvas& g) {
            Painter::sprite(g, store, {c.front, front, 1, false, 1}, c, m, pet, kPetCx, kGroundY);
        });
    };
    const QImage resting = draw(1, true);
    EXPECT_TRUE(near(spriteColor(resting, 10, 10), kBlue));
    EXPECT_TRUE(near(spriteColor(resting, 60, 30), kGreen));
    // The arm is filled with the base's colour 130 left of the paw's start: outside, so
    // the sampler's default.
    EXPECT_TRUE(near(spriteColor(resting, 62.5, 57), QColor::fromRgbF(1.0f, 0.98f, 0.94f), 3));
    for (const auto& [chin, front] : {std::pair{0.01, true}, std::pair{1.0, false}}) {
        const QImage plain = draw(chin, front);
        EXPECT_TRUE(near(spriteColor(plain, 10, 10), kRed)) << chin << front;
        EXPECT_TRUE(near(spriteColor(plain, 60, 30), kRed)) << chin << front;
    }
}

}  // namespace
}  // namespace pets::testing
