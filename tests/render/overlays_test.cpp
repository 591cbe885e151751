// The overlays and the pose effects, and the shapes they share.
#include <gtest/gtest.h>

#include <numbers>

#include "render/overlays.h"
#include "render/pose_effects.h"
#include "render/shapes.h"
#include "tests/render/render_fixture.h"

namespace pets::testing {
namespace {

int maxAlpha(const QImage& img) {
    int most = 0;
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x)
            most = std::max(most, qAlpha(img.pixel(x, y)));
    }
    return most;
}

TEST(ShapesTest, HeartPathAndHash) {
    const QPainterPath heart = Painter::heartPath(0, 0, 16);
    EXPECT_EQ(heart.elementAt(0), QPointF(0, 5));
    const QRectF box = heart.boundingRect();
    EXPECT_NEAR(box.y(), -17, 1e-9);  // the tip
    EXPECT_NEAR(box.left(), -16, 1e-9);
    EXPECT_NEAR(box.right(), 16, 1e-9);
    for (int i = -50; i < 50; ++i) {
        for (double x : {-3.7, 0.0, 1.0, 2.0, 9.0, 1e6}) {
            const double v = Painter::rnd(i, x);
            EXPECT_GE(v, 0);
            EXPECT_LT(v, 1);
            EXPECT_EQ(v, Painter::rnd(i, x));
        }
    }
}

TEST(OverlaysTest, TheFirstSleepLetterStartsInvisible) {
    ArtStore store(std::string("."));
    const QImage frame = paintFrame([&](Canvas& g) { Painter::zzz(g, store, 0, {100, 100}); });
    // Letter i is placed at (128 + 26 ph, 70 + 36 ph) with ph = i / 3 at t = 0.
    const QRectF ink = inkBoxInPoints(frame);
    EXPECT_GE(ink.y(), 82);
    EXPECT_NEAR(ink.x(), 128 + 26 / 3.0, 2);
}

TEST(OverlaysTest, HeartsAndMarksFadeWithTheirAmountAndTheIconDoesNot) {
    ArtStore store(std::string("."));
    const Char c = plainChar();
    const auto hearts = [&](double a) {
        return paintFrame([&](Canvas& g) { Painter::hearts(g, c, 1.0, kPetCx, 150, a); });
    };
    // At t = 1 the fourth heart floats alone about (191, 150) at opacity sin(0.15 π).
    for (double a : {1.0, 0.5})
        EXPECT_NEAR(alphaAt(hearts(a), 191, 147), 255 * 0.454 * a, 3) << a;

    // A mark's opacity is its amount; it bounces by up to 5 × amount.
    const auto mark = [&](double t, double a) {
        return paintFrame([&](Canvas& g) {
            Painter::mark(g, store, QStringLiteral("!"), Qt::red, t, kPetCx, 150, a);
        });
    };
    const double peak = std::numbers::pi / 18;  // |sin 9t| = 1
    for (double a : {1.0, 0.5}) {
        EXPECT_NEAR(maxAlpha(mark(0, a)), 255 * a, 2) << a;
        EXPECT_NEAR(inkBoxInPoints(mark(peak, a)).y() - inkBoxInPoints(mark(0, a)).y(), 5 * a, 1)
            << a;
    }

    const Pet pet = makePet();
    Motion faint = noShadow(), full = noShadow();
    faint.icon = full.icon = "💭";
    faint.iconA = 0.02;
    full.iconA = 1;
    EXPECT_TRUE(blank(difference(composeFrame(pet, faint, store), composeFrame(pet, full, store))));
}

// A pose effect drawn alone, `pose` at time pt of a pose D seconds long.
QImage poseEffect(const Char& c, ArtStore& store, const char* pose, double pt, double D) {
    Pet pet = makePet(c);
    pet.startPose(pose, false);
    pet.poseT = pt;
    pet.poseDur = D;
    return composeFrame(pet, noShadow(), store);
}

TEST(PoseEffectsTest, HeadphonesFadeInAndOut) {
    ArtStore store(std::string("."));
    const Char c = plainChar();
    struct Case {
        double pt;
        double opacity;
    };
    // The left ear cup's lower part, where only its fill is drawn.
    for (const Case& k : {Case{0, 0}, Case{0.45, 1}, Case{2.8, 0.5}, Case{2.995, 0}}) {
        const QImage frame = poseEffect(c, store, "music", k.pt, 3);
        EXPECT_NEAR(alphaAt(frame, kPetCx - 34, kGroundY + 45), 255 * k.opacity, 3) << k.pt;
        EXPECT_EQ(blank(frame), k.opacity == 0) << k.pt;
    }
}

TEST(PoseEffectsTest, LightningJoinsTheFirstTwoTipsAndSparksFromEach) {
    ArtDir dir;
    dir.put("front", solid(100, 100, Qt::transparent));
    ArtStore store(dir.path());
    Char c = plainChar();
    EXPECT_TRUE(blank(poseEffect(c, store, "zap", 0.9, 1.8)));

    // Tips 30 points either side of the anchor, 50 points up.
    c.tipsPx = {{20, 50}, {80, 50}};
    const QImage bolt = poseEffect(c, store, "zap", 0.9, 1.8);
    EXPECT_FALSE(blank(only(bolt, QRectF(kPetCx - 2, kGroundY + 40, 4, 20))));
    c.tipsPx = {{20, 50}};
    const QImage sparks = poseEffect(c, store, "zap", 0.9, 1.8);
    const QRectF ink = inkBoxInPoints(sparks);
    EXPECT_TRUE(QRectF(kPetCx - 30 - 26, kGroundY + 50 - 26, 52, 52).contains(ink)) << ink.x();
}

TEST(PoseEffectsTest, TheHaloIsDarkAtTheStartAndEndOfItsPose) {
    ArtDir dir;
    dir.put("front", solid(100, 100, Qt::transparent));
    ArtStore store(dir.path());
    Char c = plainChar();
    c.haloPx = Oval{50, 10, 30, 10};
    EXPECT_TRUE(blank(poseEffect(c, store, "halo", 0, 2.6)));
    EXPECT_FALSE(blank(poseEffect(c, store, "halo", 1.3, 2.6)));
    EXPECT_TRUE(blank(poseEffect(c, store, "halo", 2.6, 2.6)));
}

// At pt = π / 3.6 the stars stand at 30° and 90° from the axes, inside the outer ring's
// width, so the ink's left and right edges are the outer ring's, either side of the centre.
TEST(PoseEffectsTest, TheHaloStaysOverTheHeadOfEveryView) {
    ArtDir dir;
    dir.put("front", solid(100, 100, Qt::transparent));
    dir.put("side", solid(100, 100, Qt::transparent));
    ArtStore store(dir.path());
    Char c = plainChar();
    c.haloPx = Oval{30, 10, 20, 8};      // 20 points left of the anchor
    c.sideHaloPx = Oval{60, 20, 10, 5};  // 15 points behind it (side pixels are 1.5 points)
    struct Case {
        double turn;
        double centre;  // from the anchor line, points
    };
    // Turned by 0.3 the front is narrowed to 1 − 0.216; by 0.7 the side is at 0.784.
    for (const Case& k : {Case{0, -20}, Case{0.3, -20 * 0.784}, Case{-0.7, 15 * 0.784},
                          Case{-1, 15}, Case{1, -15}}) {
        Pet pet = makePet(c);
        pet.startPose("halo", false);
        pet.poseT = std::numbers::pi / 3.6;
        pet.poseDur = 2.6;
        pet.turn = k.turn;
        const QRectF ink = inkBoxInPoints(composeFrame(pet, noShadow(), store));
        ASSERT_FALSE(ink.isEmpty()) << k.turn;
        EXPECT_NEAR(ink.center().x(), kPetCx + k.centre, 1) << k.turn;
    }
    c.sideHaloPx.reset();
    Pet pet = makePet(c);
    pet.startPose("halo", false);
    pet.poseT = 1.3;
    pet.poseDur = 2.6;
    pet.turn = 1;
    EXPECT_TRUE(blank(composeFrame(pet, noShadow(), store)));
}

}  // namespace
}  // namespace pets::testing
