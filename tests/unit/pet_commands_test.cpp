/*
 * Calls a pet's commands directly (walks, poses, keystrokes, sleep) and checks the fields and
 * events they leave behind. Nearly all of it reads the state straight after the call, so it pins
 * what a command sets before any step runs; the replaced walk target alone is driven through 60 Hz
 * frames. PetFixture supplies a pet on a fake random source with its event list, while tests that
 * need a real spread of draws or a changed character build a Pet on a seeded StdRandom.
 */
#include <gtest/gtest.h>

#include <utility>

#include "tests/unit/pet_fixture.h"

namespace pets {
namespace {

using testing::PetFixture;
using testing::plainChar;

TEST(PetCommands, StartsWithTheInitialState) {
    Pet pet(plainChar(), std::make_shared<StdRandom>(7));
    EXPECT_EQ(pet.x, 300);
    EXPECT_EQ(pet.mode, Mode::idle);
    EXPECT_EQ(pet.poseName, "hop");
    EXPECT_EQ(pet.lastSide, -1);
    EXPECT_EQ(pet.blinkT, -1);
    EXPECT_EQ(pet.nextBlink, 2.5);
    // nextIdle is drawn at random, so only its range can be checked.
    EXPECT_GE(pet.nextIdle, 14);
    EXPECT_LE(pet.nextIdle, 30);
    // Typing counts for 2.5 s after lastKeyT, so -99 keeps a new pet from looking as if it had
    // just been typed at.
    EXPECT_EQ(pet.lastKeyT, -99);
    EXPECT_EQ(pet.screenMax, 2000);
    EXPECT_FALSE(pet.gainOn);
    EXPECT_FALSE(pet.walkTarget);
}

TEST(PetCommands, AWalkToCloserThanFourPointsHasArrivedAtOnce) {
    struct Case {
        double distance;
        bool walks;
    };
    for (const Case& tc : {Case{3.9, false}, Case{-3.9, false}, Case{4, true}, Case{-4, true}}) {
        PetFixture f;
        f.pet.startWalkTo(f.pet.x + tc.distance);
        // A walk that is too short still sets arrived, so an owner waiting for the arrival gets it
        // without a step.
        EXPECT_EQ(f.pet.arrived, !tc.walks) << tc.distance;
        EXPECT_EQ(f.pet.mode, tc.walks ? Mode::walk : Mode::idle) << tc.distance;
        if (tc.walks) {
            const double d = tc.distance > 0 ? 1 : -1;
            EXPECT_EQ(f.pet.walkDir, d);
            EXPECT_EQ(f.pet.turnTarget, d);
            EXPECT_EQ(f.pet.lastSide, d);
            EXPECT_EQ(f.pet.walkLeft, 40);
            EXPECT_EQ(f.pet.walkTarget, f.pet.x + tc.distance);
        }
        // Unlike startWalk(), which reports "walk", a targeted walk is silent.
        EXPECT_TRUE(f.events.empty());
    }
}

TEST(PetCommands, ASecondWalkToReplacesTheFirstTarget) {
    PetFixture f;
    f.pet.startWalkTo(400);
    f.pet.startWalkTo(350);
    int arrivals = 0;
    // 600 frames are 10 s, while 50 points at 62 a second need about one; the rest would show a
    // second arrival.
    for (int i = 0; i < 600; ++i) {
        f.pet.step(testing::kFrame);
        // Takes the flag as an owner would; left set, one arrival could be counted on many frames.
        arrivals += std::exchange(f.pet.arrived, false);
    }
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(f.pet.x, 350);
    EXPECT_EQ(f.pet.mode, Mode::idle);
}

TEST(PetCommands, StartPoseReportsOnlyUserPosesAndTakesTheTableDuration) {
    struct Case {
        std::string name;
        bool user;
        double duration;
    };
    for (const Case& tc : {Case{"hop", true, 1.0}, Case{"music", false, 9.6},
                           Case{"petted", true, 30.0}, Case{"no-such-pose", true, 1.2}}) {
        PetFixture f;
        // A count left from an earlier meal must not carry over, since eating tracks its bite
        // stages in bites.
        f.pet.bites = 2;
        f.pet.startPose(tc.name, tc.user);
        EXPECT_EQ(f.pet.mode, Mode::pose);
        EXPECT_EQ(f.pet.poseName, tc.name);
        EXPECT_EQ(f.pet.poseT, 0);
        EXPECT_EQ(f.pet.bites, 0);
        EXPECT_DOUBLE_EQ(f.pet.poseDur, tc.duration) << tc.name;
        EXPECT_EQ(f.events,
                  tc.user ? std::vector<std::string>{tc.name} : std::vector<std::string>{});
    }
}

TEST(PetCommands, PonderRestsTheChinOnlyWithAChinRestAndAboutHalfTheTime) {
    Pet without(plainChar(), std::make_shared<StdRandom>(1));
    Char withRest = plainChar();
    withRest.chinRest = ChinRest{"paw", "base", 0, 0, 1, 1};
    Pet with(withRest, std::make_shared<StdRandom>(1));
    int rested = 0;
    // Each start draws afresh. 400 even draws give 200 on average with a standard deviation of 10,
    // so the bounds of 150 and 250 lie five deviations away.
    for (int i = 0; i < 400; ++i) {
        without.startPose("ponder", false);
        EXPECT_FALSE(without.chinNow);
        with.startPose("ponder", false);
        rested += with.chinNow;
    }
    EXPECT_GT(rested, 150);
    EXPECT_LT(rested, 250);
}

TEST(PetCommands, KeystrokesAlternatePaws) {
    PetFixture f;
    f.pet.t = 5;
    f.pet.keystroke();
    EXPECT_EQ(f.pet.pawSide, 1);
    EXPECT_EQ(f.pet.pawPress, (std::array<double, 2>{0, 1}));
    EXPECT_EQ(f.pet.lastKeyT, 5);
    EXPECT_EQ(f.pet.kick, 1);
    // Partly released paws show that a key sets only its own paw to 1 and leaves the other at 0.4.
    f.pet.pawPress = {0.3, 0.4};
    f.pet.keystroke();
    EXPECT_EQ(f.pet.pawSide, 0);
    EXPECT_EQ(f.pet.pawPress, (std::array<double, 2>{1, 0.4}));
    EXPECT_GE(f.pet.keyIdx, 0);
    EXPECT_LE(f.pet.keyIdx, 29);
}

TEST(PetCommands, ToggleSleepTwiceSleepsThenWakesIdle) {
    PetFixture f;
    f.pet.autoSleep();
    EXPECT_TRUE(f.pet.autoSlept);
    f.pet.setIdle();
    f.pet.toggleSleep();
    EXPECT_EQ(f.pet.mode, Mode::sleep);
    EXPECT_FALSE(f.pet.autoSlept);
    // A target planted during sleep shows that waking drops it.
    f.pet.walkTarget = 10;
    f.pet.toggleSleep();
    EXPECT_EQ(f.pet.mode, Mode::idle);
    EXPECT_FALSE(f.pet.autoSlept);
    EXPECT_FALSE(f.pet.walkTarget);
    // The list holds a single "sleep" although autoSleep() ran as well.
    EXPECT_EQ(f.events, (std::vector<std::string>{"sleep", "wake"}));
}

TEST(PetCommands, AWalkOfAGivenLengthTurnsThePetItsWay) {
    PetFixture f;
    f.pet.startWalk(-1, 2);
    EXPECT_EQ(f.pet.walkLeft, 2);
    EXPECT_EQ(f.pet.turnTarget, -1);
}

TEST(PetCommands, WalkSpeedOfAGliderIsFixedAndOfAStepperFollowsItsArtwork) {
    Char hovering = plainChar();
    // Hovering wins over having legs; a character with neither glides at 62 too.
    hovering.hover = 10;
    hovering.sideLegs = {Leg{0, 0, 1, 1, 0}};
    EXPECT_EQ(Pet(hovering, std::make_shared<StdRandom>(1)).walkSpeed(), 62);
    EXPECT_EQ(Pet(plainChar(), std::make_shared<StdRandom>(1)).walkSpeed(), 62);

    Char stepping = plainChar();
    stepping.sideLegs = {Leg{0, 0, 1, 1, 0}};
    Pet pet(stepping, std::make_shared<StdRandom>(1));
    const double perHeight = 20 * 4.4 * 100 * 1.5;  // legStride × 4.4 × heightPt × sideRel
    // With frontPixels unset the divisor is 1000: 13200 / 1000 = 13.2 points a second. At 500
    // pixels it is 26.4, as each artwork pixel then covers more of the screen.
    EXPECT_DOUBLE_EQ(pet.walkSpeed(), perHeight / 1000);
    pet.frontPixels = 500;
    EXPECT_DOUBLE_EQ(pet.walkSpeed(), perHeight / 500);
    pet.frontPixels.reset();
    EXPECT_DOUBLE_EQ(pet.walkSpeed(), perHeight / 1000);
}

}  // namespace
}  // namespace pets
