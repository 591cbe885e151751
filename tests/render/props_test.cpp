// The pose props of a 100-point character without artwork: the mouth is 50 points above
// the ground line.
#include <gtest/gtest.h>

#include "render/props.h"
#include "tests/render/render_fixture.h"

namespace pets::testing {
namespace {

constexpr double kMouth = kGroundY + 50;

// Only the props are painted, without body or shadow, so a frame's ink box measures the prop
// itself. The mode and time are set after startPose so that the caller's values stand whatever it
// sets; the pose's length stays as startPose leaves it.
QImage prop(const char* pose, double pt, const Motion& m = Motion{}, Mode mode = Mode::pose) {
    const Char c = plainChar();
    Pet pet = makePet(c);
    pet.startPose(pose, false);
    pet.mode = mode;
    pet.poseT = pt;
    return paintFrame([&](Canvas& g) { Painter::props(g, c, pet, m, kPetCx, kGroundY); });
}

TEST(PropsTest, OnlyPosesWithAPropDrawOne) {
    EXPECT_FALSE(blank(prop("eat", 0.5)));
    // Same pose and time as above: only the mode differs.
    EXPECT_TRUE(blank(prop("eat", 0.5, Motion{}, Mode::idle)));
    EXPECT_TRUE(blank(prop("hop", 0.5)));
    EXPECT_TRUE(blank(prop("no such pose", 0.5)));
}

TEST(PropsTest, TheBiscuitFliesToTheMouthAndLosesBites) {
    EXPECT_NEAR(inkBoxInPoints(prop("eat", 0)).center().x(), kPetCx + 70, 1);
    const QRectF atMouth = inkBoxInPoints(prop("eat", 0.45));
    EXPECT_NEAR(atMouth.center().x(), kPetCx, 1);
    // The biscuit bobs by 1.5 × sin(3t) about a point 2 below the mouth; at 0.45 s that is 1.5 ×
    // sin(1.35), about 1.46 up.
    EXPECT_NEAR(atMouth.center().y(), kMouth - 2 + 1.5 * std::sin(1.35), 1);
    // Whole at 0.5 s (radius 11.1); one bite out of its right side at 1 s (radius 8.9).
    const double y = kMouth - 2;
    EXPECT_GT(alphaAt(prop("eat", 0.5), kPetCx + 7, y + 1.5 * std::sin(1.5)), 200);
    // 7 points out is still within the radius of 8.9, so the gap comes from the bite, not from the
    // shrinking.
    EXPECT_EQ(alphaAt(prop("eat", 1.0), kPetCx + 7, y + 1.5 * std::sin(3.0)), 0);
    EXPECT_GT(alphaAt(prop("eat", 1.0), kPetCx - 5, y + 1.5 * std::sin(3.0)), 200);
    EXPECT_TRUE(blank(prop("eat", 2.7)));
}

TEST(PropsTest, TheBallIgnoresTheBodysShiftAndLift) {
    Motion moved;
    moved.dx = 30;
    moved.lift = 50;
    EXPECT_TRUE(blank(difference(prop("ball", 1.0), prop("ball", 1.0, moved))));
}

TEST(PropsTest, ThePlushToyShrinksOutInTheLastHalfSecond) {
    const double full = inkBoxInPoints(prop("hug", 4.0)).width();
    // Half the width at 4.75 s fits a scale of (5 − t) / 0.5, which is 0.01 at 4.995 s.
    EXPECT_NEAR(inkBoxInPoints(prop("hug", 4.75)).width(), full / 2, 2);
    EXPECT_TRUE(blank(prop("hug", 4.995)));
}

TEST(PropsTest, BubblesStartSmallAtTheMouthHalfASecondIn) {
    EXPECT_TRUE(blank(prop("bubble", 0.4)));
    const QRectF first = inkBoxInPoints(prop("bubble", 0.6));
    EXPECT_LE(first.width(), 7);  // 3.6 across with its outline
    // The sway is 5 × sin(0.26), about 1.3 points: more than the tolerance, so a bubble without it
    // fails.
    EXPECT_NEAR(first.center().x(), kPetCx + 6 + 5 * std::sin(0.26), 1);
    EXPECT_NEAR(first.center().y(), kMouth, 1);
}

}  // namespace
}  // namespace pets::testing
