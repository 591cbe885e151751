/*
 * Lets time pass for a pet and checks what it does to blinks, typing, poses, walks, idle choices
 * and sleep. A test starts an action, runs 60 Hz frames or one long step, then reads the pet's
 * fields and the event list, which keeps growing because nothing empties it. The fake random
 * source makes drawn times exact: a range yields its middle by default and its low end at fraction
 * 0. Timed checks leave some slack, since changes land on whole frames.
 */
#include <gtest/gtest.h>

#include <utility>

#include <cmath>
#include <set>

#include "pet/math.h"
#include "tests/unit/pet_fixture.h"

namespace pets {
namespace {

using testing::kFrame;
using testing::PetFixture;
using testing::plainChar;

TEST(PetStep, ABlinkLastsAFifthOfASecondAndTheNextComesLater) {
    PetFixture f(plainChar(), 0.0);  // every random range yields its low end
    // Half a frame off the grid, so rounding cannot move the start: two frames leave the blink
    // waiting and the third begins it.
    f.pet.nextBlink = 2.5 * kFrame;
    f.run(2 * kFrame);
    EXPECT_EQ(f.pet.blinkT, -1);
    f.pet.step(kFrame);
    EXPECT_EQ(f.pet.blinkT, 0);
    while (f.pet.blinkT >= 0) {
        const double before = f.pet.blinkT;
        f.pet.step(kFrame);
        if (f.pet.blinkT >= 0) {
            EXPECT_DOUBLE_EQ(f.pet.blinkT, before + kFrame);
            EXPECT_LE(f.pet.blinkT, 0.2);
        } else {
            EXPECT_GT(before + kFrame, 0.2);  // ends on the first frame past 0.2 s
            // 0.2 s is 12 frames, and the rounded sum may land on either side of it. The blink
            // therefore ends on frame 12 or 13, and the value before is at least 11 frames, about
            // 0.183 s.
            EXPECT_GT(before, 0.18);
        }
    }
    // nextBlink is a countdown, drawn anew when the blink ends; 2.2 is the low end of its range.
    EXPECT_DOUBLE_EQ(f.pet.nextBlink, 2.2);
    int frames = 0;
    while (f.pet.blinkT < 0) {
        f.pet.step(kFrame);
        ++frames;
    }
    EXPECT_NEAR(frames * kFrame, 2.2, 1.5 * kFrame);
}

TEST(PetStep, ATypingBurstInIdleEndsInASilentPonder) {
    PetFixture f;
    // One key at time 0 counts as typing until 2.5 s, which is what typingTotal adds up to.
    f.pet.keystroke();
    f.run(2.5);
    EXPECT_NEAR(f.pet.typingTotal, 2.5, 2 * kFrame);
    EXPECT_GT(f.pet.typingA, 0.9);
    double pondersAt = -1;
    // Watches for up to 2 s more and stops at the first pose; -1 means none was seen yet.
    for (int i = 0; i < 120 && pondersAt < 0; ++i) {
        f.pet.step(kFrame);
        if (f.pet.mode == Mode::pose) pondersAt = f.pet.t;
    }
    EXPECT_EQ(f.pet.poseName, "ponder");
    // The ponder waits until typing has faded, about half a second after it stops counting at 2.5
    // s.
    EXPECT_NEAR(pondersAt, 3.0, 0.1);
    EXPECT_EQ(f.pet.typingTotal, 0);
    EXPECT_TRUE(f.events.empty());
}

TEST(PetStep, TypingDuringAPoseNeverLeadsToPonder) {
    PetFixture f;
    f.pet.startPose("stretch", false);  // 2.8 s
    f.run(1.3);
    // The key at 1.3 s counts until 3.8 s, but the pose runs until 2.8 s. Only the last second or
    // so falls in idle, short of the 1.5 s a ponder needs; had the time inside the pose counted
    // too, the pet would ponder.
    f.pet.keystroke();
    EXPECT_EQ(f.pet.kick, 1);
    f.run(1.6);  // the pose ends 1.5 s after the key; typing goes on in idle
    EXPECT_EQ(f.pet.mode, Mode::idle);
    f.run(1.5);
    EXPECT_EQ(f.pet.mode, Mode::idle);
    EXPECT_EQ(f.pet.typingTotal, 0);
    EXPECT_NE(f.pet.poseName, "ponder");

    PetFixture g;
    g.pet.startPose("hug", false);  // 5 s: the whole burst falls inside the pose
    g.pet.keystroke();
    g.run(1.0);
    // During a pose typingA stays down, though the keystroke still presses the paw.
    EXPECT_LT(g.pet.typingA, 0.01);
    EXPECT_GT(g.pet.pawPress[1], 0);
    g.run(5.0);
    EXPECT_EQ(g.pet.mode, Mode::idle);
    EXPECT_NE(g.pet.poseName, "ponder");
}

TEST(PetStep, ATypingBurstOfAtMostOneAndAHalfSecondsDoesNotPonder) {
    PetFixture f;
    f.pet.lastKeyT = -1.2;  // typing counts for the first 1.3 s only
    f.run(3);
    EXPECT_EQ(f.pet.mode, Mode::idle);
    // The total is dropped when the burst ends, so short bursts cannot add up to a ponder.
    EXPECT_EQ(f.pet.typingTotal, 0);
}

TEST(PetStep, EatBitesThreeTimesThenTurnsHappy) {
    PetFixture f;
    std::vector<double> biteTimes;
    f.pet.startPose("eat", false);
    // Aims half a frame past 3.6 s, because summed steps of 1/60 may fall just short of the end of
    // the pose.
    for (int i = 0; i < static_cast<int>((3.6 + 0.5 * kFrame) * 60 + 0.5); ++i) {
        // Events are only appended, so those from this index on came from this step, and poseT
        // still tells when.
        const std::size_t before = f.events.size();
        f.pet.step(kFrame);
        for (std::size_t e = before; e < f.events.size(); ++e) {
            if (f.events[e] == "bite") biteTimes.push_back(f.pet.poseT);
        }
    }
    ASSERT_EQ(biteTimes.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_GE(biteTimes[i], 0.9 * (i + 1) - 1e-9);
        EXPECT_LT(biteTimes[i], 0.9 * (i + 1) + kFrame);
    }
    // The happy pose that follows the meal reports itself, although "eat" was started silently.
    EXPECT_EQ(f.events, (std::vector<std::string>{"bite", "bite", "bite", "happy"}));
    EXPECT_EQ(f.pet.poseName, "happy");
    EXPECT_EQ(f.pet.mode, Mode::pose);
}

TEST(PetStep, ALargeStepOverTwoBiteStagesGivesOneBite) {
    PetFixture f;
    f.pet.startPose("eat", false);
    // Two seconds pass the stages at 0.9 and 1.8 s but not the one at 2.7 s. The count catches up
    // to 2 while only one sound is asked for.
    f.pet.step(2.0);
    EXPECT_EQ(f.count("bite"), 1);
    EXPECT_EQ(f.pet.bites, 2);
}

TEST(PetStep, MusicEndsWithOneStopSound) {
    PetFixture f;
    f.pet.startPose("music", false);
    // The pose lasts 9.6 s, so 0.4 s of idle follow in which a second "stopSound" would show.
    f.run(10);
    EXPECT_EQ(f.events, std::vector<std::string>{"stopSound"});
    EXPECT_EQ(f.pet.mode, Mode::idle);
}

TEST(PetStep, LookTurnsLeftRightThenFront) {
    struct Case {
        double time;
        double target;
    };
    // Each case takes a single step from the start. The times bracket the two changes: left to
    // right between 1.2 and 1.3 s, right to front between 2.45 and 2.55 s.
    for (const Case& tc :
         {Case{0.1, -1}, Case{1.2, -1}, Case{1.3, 1}, Case{2.45, 1}, Case{2.55, 0}, Case{3.7, 0}}) {
        PetFixture f;
        f.pet.startPose("look", false);
        f.pet.faceDir = 1;  // look drives its own facing
        f.pet.step(tc.time);
        EXPECT_EQ(f.pet.turnTarget, tc.target) << tc.time;
    }
}

TEST(PetStep, SpinTurnsThroughBothSides) {
    struct Case {
        double fraction;
        double turn;
    };
    for (const Case& tc : {Case{0.25, 1}, Case{0.5, 0}, Case{0.75, -1}}) {
        PetFixture f;
        f.pet.startPose("spin", false);
        // Spin lasts 1.5 s and sets turn itself instead of easing towards turnTarget, so one step
        // gives the exact value. The turn follows a sine over the pose: 1 at a quarter, 0 at half,
        // -1 at three quarters.
        f.pet.step(1.5 * tc.fraction);
        EXPECT_NEAR(f.pet.turn, tc.turn, 1e-9) << tc.fraction;
    }
}

TEST(PetStep, FacingImposedFromOutsideHoldsUntilThePoseEnds) {
    PetFixture f;
    f.pet.startPose("hop", false);
    f.pet.faceDir = 1;
    f.run(0.5);
    EXPECT_EQ(f.pet.turnTarget, 1);
    EXPECT_EQ(f.pet.lastSide, 1);
    EXPECT_GT(f.pet.turn, 0.9);
    // This passes the end of the 1 s hop, and the imposed facing is released with it.
    f.run(0.6);
    EXPECT_EQ(f.pet.faceDir, 0);
}

TEST(PetStep, PoseGazeFollowsTheToyAndIsClearedAtTheEnd) {
    PetFixture f;
    f.pet.startPose("butterfly", false);
    f.pet.step(1.0);
    ASSERT_TRUE(f.pet.gazeOverride);
    const Vec2 b = Pet::butterfly(1.0);
    EXPECT_DOUBLE_EQ(f.pet.gazeOverride->x, clamp(2 * b.x, -1, 1));
    // A toy at height 0.5 gives a level gaze; 0.9 and above is fully up, 0.1 and below fully down.
    EXPECT_DOUBLE_EQ(f.pet.gazeOverride->y, clamp((b.y - 0.5) / 0.4, -1, 1));
    f.pet.step(5.0);
    EXPECT_FALSE(f.pet.gazeOverride);

    f.pet.startPose("ponder", false);
    f.pet.step(3.4);  // p > 0.85
    ASSERT_TRUE(f.pet.gazeOverride);
    EXPECT_EQ(f.pet.gazeOverride->y, 0.2);
    EXPECT_EQ(f.pet.turnTarget, 0);
}

TEST(PetStep, ATargetedWalkArrivesOnceAndKeepsAPoseItsOwnerStartsThen) {
    PetFixture f;
    int arrivals = 0;
    f.pet.startWalkTo(360);
    for (int i = 0; i < 600 && f.pet.mode == Mode::walk; ++i) {
        f.pet.step(kFrame);
        if (std::exchange(f.pet.arrived, false)) {
            ++arrivals;
            // The owner starts its pose between two steps. The next step must not finish the old
            // walk by setting the pet idle, which would cut this pose off.
            f.pet.startPose("wiggle", false);
        }
    }
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(f.pet.x, 360);
    EXPECT_EQ(f.pet.mode, Mode::pose);
    EXPECT_EQ(f.pet.poseName, "wiggle");
    f.run(1.0);
    EXPECT_EQ(f.pet.mode, Mode::pose);
    f.run(0.5);
    EXPECT_EQ(f.pet.mode, Mode::idle);
    // The loop above ends with the walk, so this check is what would reveal a late second arrival.
    EXPECT_FALSE(f.pet.arrived);
}

TEST(PetStep, ArrivalOnTheStepThatExhaustsTheBudgetStillArrives) {
    PetFixture f;
    f.pet.startWalkTo(310);
    // The budget runs out within this step too, so arrival has to be decided before the walk is
    // ended for lack of time.
    f.pet.walkLeft = kFrame / 2;
    // Set up front so that the single step covers the 10 points; at 62 points a second, 1 s is
    // more than enough. The pet lands on the target and does not overshoot.
    f.pet.amp = 1;
    f.pet.step(1.0);  // far enough to arrive, and longer than the budget
    EXPECT_TRUE(f.pet.arrived);
    EXPECT_EQ(f.pet.x, 310);
}

TEST(PetStep, AWalkStoppedByTheScreenEdgeDoesNotArrive) {
    PetFixture f;
    f.pet.x = 100;
    // The target lies beyond the point where the edge stops the pet, between 50 and 60. The walk
    // ends and the target is dropped without arrived being set, so an owner waiting for arrival
    // must also notice that the walk is over.
    f.pet.startWalkTo(10);
    f.run(5);
    EXPECT_EQ(f.pet.mode, Mode::idle);
    EXPECT_FALSE(f.pet.arrived);
    EXPECT_LT(f.pet.x, 60);
    EXPECT_GT(f.pet.x, 50);
    EXPECT_FALSE(f.pet.walkTarget);
}

TEST(PetStep, AStrollEndsWhenItsBudgetIsUsedUp) {
    PetFixture f;
    f.pet.startWalk(1, 1.0);
    // 0.95 s and then 1.05 s in all bracket the 1 s budget.
    f.run(0.95);
    EXPECT_EQ(f.pet.mode, Mode::walk);
    f.run(0.1);
    EXPECT_EQ(f.pet.mode, Mode::idle);
    EXPECT_GT(f.pet.x, 300);
    EXPECT_EQ(f.events, std::vector<std::string>{"walk"});
}

TEST(PetStep, TheIdleSchedulerNeverPicksAnExcludedPose) {
    const std::vector<std::string> excluded = {"eat",      "ball",    "hug",       "petted",
                                               "annoyed",  "blanket", "butterfly", "bubble",
                                               "confetti", "scared",  "kiss",      "music"};
    Char c = plainChar();
    c.poses.clear();
    // The excluded poses come first in the list, so any that slipped through would be among the
    // six picks.
    for (const std::string& name : excluded)
        c.poses.push_back({name, name});
    c.poses.push_back({"nod", "nod"});
    c.poses.push_back({"zap", "zap"});
    PetFixture f(c);  // FakeRandom's index() walks through every candidate in turn
    std::set<std::string> picked;
    for (int i = 0; i < 6; ++i) {
        f.pet.nextIdle = kFrame / 2;
        // The scheduler chooses only in idle, so the pose from the last round is ended first.
        f.pet.setIdle();
        f.pet.step(kFrame);
        ASSERT_EQ(f.pet.mode, Mode::pose);
        picked.insert(f.pet.poseName);
    }
    EXPECT_EQ(picked, (std::set<std::string>{"nod", "zap"}));
    // Six picks taken in turn from two candidates give three each.
    EXPECT_EQ(f.count("zap"), 3);  // a self-chosen zap still reports itself
    EXPECT_EQ(f.count("nod"), 0);
    EXPECT_DOUBLE_EQ(f.pet.nextIdle, 23);  // U[14, 32] at its middle

    Char none = plainChar();
    // When no pose is left to choose, the pet stays idle.
    none.poses = {{"music", "music"}};
    PetFixture g(none);
    g.pet.nextIdle = 0;
    g.pet.step(kFrame);
    EXPECT_EQ(g.pet.mode, Mode::idle);
}

TEST(PetStep, UpdateTurnFacesADistantPointerWithHysteresis) {
    struct Case {
        double dx;
        double dy;
        double lastSideBefore;
        double expectedTarget;
        double expectedLastSide;
    };
    // updateTurn() sets -1, 0 or 1, so 0.5 surviving proves that the target was not touched.
    const double kUnchanged = 0.5;
    for (const Case& tc : {
             Case{-300, 0, 1, -1, -1},          // far left
             Case{300, 0, -1, 1, 1},            // far right
             Case{0, 231, 1, 1, 1},             // far above: keeps the last side
             Case{30, -240, -1, -1, -1},        // far below, barely to the right
             Case{200, 0, -1, kUnchanged, -1},  // between 130 and 230: nothing changes
             Case{100, 50, 1, 0, 1},            // near: front
         }) {
        PetFixture f;
        f.pet.turnTarget = kUnchanged;
        f.pet.lastSide = tc.lastSideBefore;
        // Beyond 230 points the pet turns to a side, nearer than 130 it faces front, and in
        // between it keeps what it had, so a pointer hovering near one limit does not make it
        // flicker. When the pointer is far but almost straight above or below, lastSide decides.
        f.pet.updateTurn(tc.dx, tc.dy, 0);
        EXPECT_EQ(f.pet.turnTarget, tc.expectedTarget) << tc.dx << "," << tc.dy;
        EXPECT_EQ(f.pet.lastSide, tc.expectedLastSide) << tc.dx << "," << tc.dy;
    }
}

TEST(PetStep, SleepBringsTheBedAndFacesFront) {
    PetFixture f;
    // A side turn left from before must give way to the front once the pet sleeps.
    f.pet.turnTarget = 1;
    f.pet.toggleSleep();
    f.run(2);
    EXPECT_GT(f.pet.bed, 0.99);
    EXPECT_EQ(f.pet.turnTarget, 0);
    f.pet.toggleSleep();
    f.run(2);
    EXPECT_LT(f.pet.bed, 0.01);
}

}  // namespace
}  // namespace pets
