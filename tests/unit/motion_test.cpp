/*
 * Checks how Pet::motion() turns the pet's state into one Motion: shifts, scales, tilt, lids,
 * icons and swing gain. In the table-driven part each case writes the state fields directly and
 * compares the Motion of that single instant, with no step() in between. The later tests add a
 * hovering character and the gain, which step() eases and motion() only reports.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <functional>
#include <numbers>

#include "pet/math.h"
#include "pet/pose_table.h"
#include "tests/unit/pet_fixture.h"

namespace pets {
namespace {

using testing::kFrame;
using testing::PetFixture;
using testing::plainChar;

constexpr double kPi = std::numbers::pi;

// The pet at pet time 0 (so breathing and sway terms vanish) in `pose` at pose time P.
void inPose(Pet& pet, const std::string& pose, double P) {
    // Writes the fields directly: startPose() would set poseT back to 0 and, for ponder, draw
    // chinNow. The duration comes from the table, so P can be read as seconds or as a fraction of
    // poseDur.
    pet.mode = Mode::pose;
    pet.poseName = pose;
    pet.poseDur = poseDuration(pose);
    pet.poseT = P;
}

// setup puts a fresh pet into the state, expect judges the Motion; what is also the test's name,
// so it must stay unique after non-alphanumeric characters become underscores.
struct MotionCase {
    std::string what;
    std::function<void(Pet&)> setup;
    std::function<void(const Motion&)> expect;
};

void PrintTo(const MotionCase& mc, std::ostream* os) {
    *os << mc.what;
}

class MotionCurves : public ::testing::TestWithParam<MotionCase> {};

TEST_P(MotionCurves, MatchAtTheirNamedInstants) {
    PetFixture f;
    GetParam().setup(f.pet);
    GetParam().expect(f.pet.motion());
}

const MotionCase kCases[] = {
    {"fresh_pet_rests", [](Pet&) {},
     [](const Motion& m) {
         EXPECT_EQ(m.lift, 0);
         EXPECT_EQ(m.sx, 1);
         EXPECT_EQ(m.sy, 1);
         EXPECT_EQ(m.rot, 0);
         EXPECT_EQ(m.lid, 0);
         EXPECT_EQ(m.shadow, 1);
         EXPECT_EQ(m.pivot, 0.3);
         EXPECT_EQ(m.gain, 1);
         EXPECT_EQ(m.icon, "");
         EXPECT_FALSE(m.zzz);
     }},
    {"half_blink_closes_the_lids", [](Pet& p) { p.blinkT = 0.1; },
     [](const Motion& m) { EXPECT_DOUBLE_EQ(m.lid, 1); }},
    {"sleep_ignores_the_blink",
     [](Pet& p) {
         p.mode = Mode::sleep;
         p.bed = 0.5;
         p.blinkT = 0.1;
     },
     [](const Motion& m) {
         // A blinkT of 0.1 gives a lid of 1 in an awake pet; 0.8 here shows that sleep leaves the
         // blink out.
         EXPECT_DOUBLE_EQ(m.lid, 0.8);
         EXPECT_DOUBLE_EQ(m.bed, 0.5);
         EXPECT_DOUBLE_EQ(m.rot, -0.025);
         EXPECT_TRUE(m.zzz);
     }},
    {"bed_fading_after_waking", [](Pet& p) { p.bed = 0.5; },
     [](const Motion& m) {
         // Same bed value as in the sleep case, but zzz is off: it follows the mode, not the bed.
         EXPECT_DOUBLE_EQ(m.lid, 0.6);
         EXPECT_DOUBLE_EQ(m.bed, 0.5);
         EXPECT_FALSE(m.zzz);
     }},
    {"bed_gone_below_a_hundredth", [](Pet& p) { p.bed = 0.0099; },
     [](const Motion& m) {
         EXPECT_EQ(m.bed, 0);
         EXPECT_EQ(m.lid, 0);
     }},
    {"typing_dips_with_the_pressed_paw",
     [](Pet& p) {
         p.typingA = 1;
         p.pawPress = {1, 0};
     },
     [](const Motion& m) {
         EXPECT_DOUBLE_EQ(m.lift, 0.1 * 100 - 8 - 3);
         EXPECT_DOUBLE_EQ(m.rot, 0.03);
         EXPECT_DOUBLE_EQ(m.sy, 1 - 0.025);
     }},
    {"drag_swings_with_the_pointer_up_to_a_limit",
     [](Pet& p) {
         p.mode = Mode::drag;
         p.vx = 1000;
     },
     [](const Motion& m) {
         EXPECT_EQ(m.rot, 0.35);
         EXPECT_EQ(m.sx, 0.97);
         EXPECT_EQ(m.sy, 1.05);
         EXPECT_EQ(m.shadow, 0.4);
         EXPECT_EQ(m.gain, 3);
     }},
    {"stepping_walk_swings_the_legs",
     [](Pet& p) {
         p.mode = Mode::walk;
         p.amp = 0.5;
         p.phase = 2;
     },
     [](const Motion& m) {
         // A phase of 2 gives a leg phase of 1, and the body tilts by its sine, scaled by amp:
         // 0.05 × sin(1) × 0.5 ≈ 0.021.
         EXPECT_EQ(m.legAmt, 0.5);
         EXPECT_EQ(m.legPhase, 1);
         EXPECT_DOUBLE_EQ(m.rot, 0.05 * std::sin(1) * 0.5);
         EXPECT_EQ(m.gain, 2.4);
     }},
    {"hop_mid_jump", [](Pet& p) { inPose(p, "hop", 0.46); },
     [](const Motion& m) {
         EXPECT_NEAR(m.lift, 78, 1e-9);
         EXPECT_NEAR(m.sx, 0.93, 1e-9);
         EXPECT_NEAR(m.sy, 1.12, 1e-9);
         EXPECT_EQ(m.gain, 2);
     }},
    {"hop_deepest_squash", [](Pet& p) { inPose(p, "hop", 0.2 - 1e-9); },
     [](const Motion& m) {
         // The squash jumps back to 1 at 0.2 itself, so the case samples 1e-9 before it; the wider
         // tolerance of 1e-6 absorbs that offset.
         EXPECT_NEAR(m.sx, 1.1, 1e-6);
         EXPECT_NEAR(m.sy, 0.86, 1e-6);
         EXPECT_EQ(m.lift, 0);
     }},
    {"hop_takes_off_unsquashed", [](Pet& p) { inPose(p, "hop", 0.2); },
     [](const Motion& m) {
         EXPECT_NEAR(m.sx, 1, 1e-12);
         EXPECT_NEAR(m.sy, 1, 1e-12);
     }},
    {"roll_starts_left", [](Pet& p) { inPose(p, "roll", 0); },
     [](const Motion& m) {
         EXPECT_EQ(m.dx, -25);
         EXPECT_EQ(m.rot, 0);
         EXPECT_EQ(m.pivot, 0.45);
         EXPECT_EQ(m.lid, 0.7);
     }},
    {"roll_ends_one_turn_right", [](Pet& p) { inPose(p, "roll", 1.7); },
     [](const Motion& m) {
         EXPECT_DOUBLE_EQ(m.rot, 2 * kPi);
         EXPECT_DOUBLE_EQ(m.dx, 25);
     }},
    {"ponder_rests_the_chin",
     [](Pet& p) {
         // inPose() doesn't draw the chin rest, so chinNow is set by hand; the next case leaves it
         // off and checks the tilt, about 0.125.
         inPose(p, "ponder", 1.8);
         p.chinNow = true;
     },
     [](const Motion& m) {
         EXPECT_EQ(m.chin, 1);
         EXPECT_EQ(m.iconA, 1);
         EXPECT_EQ(m.icon, "💭");
         EXPECT_EQ(m.dx, -3);
     }},
    {"ponder_without_chin_tilts_further", [](Pet& p) { inPose(p, "ponder", 1.8); },
     [](const Motion& m) {
         EXPECT_EQ(m.chin, 0);
         EXPECT_DOUBLE_EQ(m.rot, 0.12 + 0.02 * std::sin(1.6 * 1.8));
     }},
    {"music_still_in_its_last_0.4_s", [](Pet& p) { inPose(p, "music", 9.3); },
     [](const Motion& m) {
         // music lasts 9.6 s, so its still end begins at 9.2: 9.3 lies inside it and the next
         // case's 9.1 before it. Notes and the happy face stay on.
         EXPECT_EQ(m.rot, 0);
         EXPECT_EQ(m.sy, 1);
         EXPECT_EQ(m.lift, 0);
         EXPECT_EQ(m.notes, 1);
         EXPECT_TRUE(m.happy);
         EXPECT_EQ(m.gain, 2.5);
     }},
    {"music_sways_before", [](Pet& p) { inPose(p, "music", 9.1); },
     [](const Motion& m) { EXPECT_NE(m.rot, 0); }},
    {"dance_is_still_at_its_first_instant", [](Pet& p) { inPose(p, "dance", 0); },
     [](const Motion& m) {
         EXPECT_EQ(m.dx, 0);
         EXPECT_EQ(m.notes, 1);
     }},
    {"dance_runs_to_the_end", [](Pet& p) { inPose(p, "dance", 3.3); },
     [](const Motion& m) { EXPECT_DOUBLE_EQ(m.dx, 10 * std::sin(6 * 3.3)); }},
    {"surprise_mark_fades_in_the_last_part", [](Pet& p) { inPose(p, "surprise", 1.3 * 0.925); },
     [](const Motion& m) { EXPECT_NEAR(m.bang, 0.5, 1e-9); }},
    {"think_tilts_and_asks", [](Pet& p) { inPose(p, "think", 1.3); },
     [](const Motion& m) {
         EXPECT_EQ(m.question, 1);
         EXPECT_DOUBLE_EQ(m.rot, 0.2);
         EXPECT_EQ(m.dx, -4);
     }},
    {"petted_uses_pose_time_not_its_fraction", [](Pet& p) { inPose(p, "petted", 0.5); },
     [](const Motion& m) {
         // 0.5 s is only 1/60 of this 30 s pose, so a hearts value already at 0.7 must come from
         // the seconds.
         EXPECT_EQ(m.blush, 1);
         EXPECT_DOUBLE_EQ(m.hearts, 0.7);
         EXPECT_TRUE(m.happy);
     }},
    {"reminders_show_their_icons", [](Pet& p) { inPose(p, "remindHour", 0.1); },
     [](const Motion& m) {
         EXPECT_EQ(m.icon, "⏰");
         EXPECT_EQ(m.iconA, 1);
     }},
    {"eat_blushes_after_the_second_bite", [](Pet& p) { inPose(p, "eat", 2.0); },
     [](const Motion& m) { EXPECT_EQ(m.blush, 0.8); }},
    {"unknown_pose_animates_like_idle", [](Pet& p) { inPose(p, "no-such-pose", 0.5); },
     [](const Motion& m) {
         EXPECT_EQ(m.lift, 0);
         EXPECT_EQ(m.sx, 1);
         EXPECT_EQ(m.rot, 0);
         EXPECT_EQ(m.gain, 1);
         EXPECT_EQ(m.icon, "");
     }},
};

INSTANTIATE_TEST_SUITE_P(Poses, MotionCurves, ::testing::ValuesIn(kCases), [](const auto& tpi) {
    std::string name = tpi.param.what;
    for (char& ch : name) {
        // GoogleTest names take no dots or spaces, so 0.4 becomes 0_4. The cast is needed because
        // isalnum is undefined for negative char values.
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    }
    return name;
});

TEST(Motion, EveryPoseWithAnIconUsesOneNonEmptyGlyph) {
    for (const char* pose : {"annoyed", "remindRest", "scared"}) {
        PetFixture f;
        inPose(f.pet, pose, poseDuration(pose) / 2);
        const Motion m = f.pet.motion();
        EXPECT_FALSE(m.icon.empty()) << pose;
        EXPECT_GT(m.iconA, 0.9) << pose;
    }
}

TEST(Motion, HoveringCharactersFloatAndGlide) {
    Char c = plainChar();
    c.hover = 14;
    PetFixture f(c);
    f.pet.t = 1;
    Motion m = f.pet.motion();
    // With t = 1: 14 + 4.55 − 0.24 ≈ 18.31. The hover height is the base and two sines of t ride
    // on it.
    EXPECT_DOUBLE_EQ(m.lift, 14 + 5 * std::sin(2.0) + 1.5 * std::sin(3.3));
    EXPECT_EQ(m.shadow, 0.7);

    f.pet.mode = Mode::walk;
    f.pet.walkDir = 1;
    f.pet.amp = 1;
    m = f.pet.motion();
    // Gliding replaces both sines with one, 14 + 0.99 ≈ 14.99, leans by −0.1 for walkDir 1 and
    // keeps the legs still even at full amp.
    EXPECT_DOUBLE_EQ(m.lift, 14 + 7 * std::sin(3.0));
    EXPECT_DOUBLE_EQ(m.rot, -0.1);
    EXPECT_EQ(m.legAmt, 0);

    // inPose() leaves t at 1, so the idle floating returns, and the flutter adds 14 to it.
    inPose(f.pet, "flutter", 1.1);
    m = f.pet.motion();
    EXPECT_DOUBLE_EQ(m.lift, 14 + 5 * std::sin(2.0) + 1.5 * std::sin(3.3) + 14);
}

TEST(Motion, GainIsSetAtOnceBeforeTheFirstStepAndEasedAfter) {
    PetFixture fresh;
    inPose(fresh.pet, "zap", 0.1);
    // Before the first step motion() reports the gain the pose asks for, and that step adopts it
    // rather than easing up from 1.
    EXPECT_EQ(fresh.pet.motion().gain, 4.5);
    fresh.pet.step(kFrame);
    EXPECT_EQ(fresh.pet.motion().gain, 4.5);

    PetFixture f;
    f.pet.step(kFrame);
    // This pet has already stepped in idle, so its gain starts at 1 and has to be eased to 4.5.
    f.pet.startPose("zap", false);
    EXPECT_EQ(f.pet.motion().gain, 1);
    EXPECT_EQ(f.pet.gainAsked(), 4.5);
    double previous = 1;
    for (int i = 0; i < 30; ++i) {
        f.pet.step(kFrame);
        EXPECT_EQ(f.pet.gainTarget, 4.5);
        const double gain = f.pet.motion().gain;
        EXPECT_GT(gain, previous);
        previous = gain;
    }
    EXPECT_GT(previous, 4.0);
    EXPECT_LT(previous, 4.5);
}

// Frames may be skipped: the pet must behave the same whether or not anyone looks at it.
TEST(Motion, TheSwingEasesWhetherOrNotFramesAreDrawn) {
    PetFixture drawn;
    PetFixture unseen;
    for (Pet* pet : {&drawn.pet, &unseen.pet}) {
        pet->step(kFrame);
        pet->startPose("flutter", false);
    }
    for (int i = 0; i < 40; ++i) {
        drawn.pet.step(kFrame);
        // Only the call matters: if motion() itself eased the gain, this pet would run ahead of
        // the other.
        drawn.pet.motion();
        unseen.pet.step(kFrame);
    }
    EXPECT_GT(unseen.pet.motion().gain, 4.0);
    EXPECT_EQ(unseen.pet.motion().gain, drawn.pet.motion().gain);
}

TEST(Helpers, EaseClampsAndTreatsNaNAsZero) {
    EXPECT_EQ(ease(-1), 0);
    // NaN fails every ordered comparison, so a plain clamp by < and > could let it through.
    EXPECT_EQ(ease(std::nan("")), 0);
    EXPECT_EQ(ease(0.5), 0.5);
    EXPECT_EQ(ease(2), 1);
    EXPECT_EQ(clamp(5, 0, 1), 1);
    EXPECT_EQ(clamp(-5, 0, 1), 0);
    EXPECT_EQ(clamp(0.25, 0, 1), 0.25);
}

}  // namespace
}  // namespace pets
