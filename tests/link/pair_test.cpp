// The fixed rules of two pets: the answers to events and where a pet goes.
#include <gtest/gtest.h>

#include <string>

#include "link/pair.h"
#include "pet/pose_table.h"

namespace pets {
namespace {

// Calls the static functions of Pair with tables of plain values; no link, running pet or clock is
// involved. The first two tests cover names: which event gets which answer, and whether the poses
// named exist in the pose table. The others cover x positions in points: 175 beside the other pet,
// 90 inside the limits, 52 from the middle for a hug. Positions are compared exactly, not within a
// tolerance.
TEST(PairReaction, AnswersEachAnnouncedEventAndNothingElse) {
    const std::vector<std::pair<std::string, std::string>> table = {
        {"sing", "nod"},        {"dance", "nod"},  {"music", "nod"}, {"hop", "hop"},
        {"happy", "hop"},       {"sleep", "yawn"}, {"eat", "think"}, {"annoyed", "scared"},
        {"naughty", "annoyed"}, {"love", "shy"},   {"kiss", "shy"},  {"scared", "surprise"},
        {"surprise", "think"},
    };
    for (const auto& [event, answer] : table) {
        EXPECT_TRUE(Pair::reactable(event)) << event;
        EXPECT_EQ(Pair::reaction(event, "nuonuo"), answer) << event;
        EXPECT_EQ(Pair::reaction(event, "duoduo"), answer) << event;
    }
    // "Hop" fails where "hop" is answered, so names are case-sensitive. No answer is an empty
    // optional, not an empty string.
    for (const char* event : {"walk", "pickup", "drop", "wake", "petted", "Hop", ""}) {
        EXPECT_FALSE(Pair::reactable(event)) << event;
        EXPECT_FALSE(Pair::reaction(event, "nuonuo")) << event;
    }
}

// Every pose the rules name, for the pet's events, the joint actions and the partner's
// commands, is one the pose table has.
TEST(PairPoses, EveryPoseTheRulesNameHasARow) {
    std::vector<std::string> events = {"sleep", "wake", "walk", "click", "bite"};
    // Adding the pose names means a new row in the pose table is tried as an event too, with no
    // edit here.
    for (const PoseInfo& pose : allPoses())
        events.emplace_back(pose.name);
    for (const std::string& event : events) {
        // Having no answer is fine; only an answer without a pose row fails.
        if (const auto answer = Pair::reaction(event, "nuonuo")) {
            EXPECT_NE(findPose(*answer), nullptr) << event << " -> " << *answer;
        }
    }
    for (const char* action : {"greet", "dance", "music", "tease"}) {
        // The naughty flag may change the pose, so both values are tried.
        for (bool naughty : {false, true}) {
            const auto step = Pair::jointStep(action, naughty);
            ASSERT_TRUE(step) << action;
            EXPECT_NE(findPose(step->pose), nullptr) << action << " -> " << step->pose;
        }
    }
    EXPECT_FALSE(Pair::jointStep("hug", false)) << "a hug walks first";
    for (const char* command : {"greet", "dance", "music", "teased", "reconcile"}) {
        const auto answer = Pair::answer(command);
        ASSERT_TRUE(answer) << command;
        EXPECT_NE(findPose(*answer), nullptr) << command << " -> " << *answer;
    }
    for (const char* command : {"call", "walkTo", "wave", ""})
        EXPECT_FALSE(Pair::answer(command)) << command;
}

TEST(PairApart, StepsAwayOrByIdWhenLevel) {
    struct Case {
        double x, px;
        // Settles the direction when the two are level: true gives -1, false gives 1. Pets passing
        // opposite values therefore part. At 401 against 400, true still gives -1, so a distance
        // of exactly 1 counts as level.
        bool greater;
        double dir;
    };
    for (const Case& k : std::vector<Case>{{500, 400, false, 1},
                                           {300, 400, true, -1},
                                           {401, 400, true, -1},  // level within 1 pt
                                           {399, 400, false, 1},
                                           {400, 400, true, -1},
                                           {400, 400, false, 1}}) {
        EXPECT_EQ(Pair::apartDir(k.x, k.px, k.greater), k.dir) << k.x << " " << k.px;
    }
}

TEST(PairApart, StopsBesideThePartnerInsideTheLimits) {
    struct Case {
        // The partner's x, the wanted direction (1 or -1) and the expected stop. From 1200 going
        // right, 1200 + 175 = 1375 exceeds 1440 - 90 = 1350, so the stop becomes 1200 - 175 =
        // 1025.
        double px, d, target;
    };
    // Limits 0 … 1440, so targets stay within 90 … 1350.
    for (const Case& k : std::vector<Case>{{700, 1, 875},
                                           {700, -1, 525},
                                           {1200, 1, 1025},  // 1375 is too near: other side
                                           {200, -1, 375},   // 25 is too near: other side
                                           {1400, 1, 1225},
                                           {89, 1, 264}}) {
        EXPECT_EQ(Pair::apartTarget(k.px, k.d, 0, 1440), k.target) << k.px << " " << k.d;
    }
    // Too narrow for either side: clamped to the lower limit plus the margin.
    EXPECT_EQ(Pair::apartTarget(150, 1, 0, 300), 90);
    // Here the upper bound, 150 - 90 = 60, lies below the lower one, 90, and the lower one wins.
    // Plain std::clamp is undefined for bounds in that order.
    EXPECT_EQ(Pair::apartTarget(100, 1, 0, 150), 90);
}

TEST(PairCall, GoesBesideTheCallerOnItsOwnSideUnlessNearALimit) {
    struct Case {
        // The called pet's x, the caller's x and the expected stop. A pet at 900 called from 500
        // stays on the right, at 500 + 175 = 675.
        double x, cx, target;
    };
    for (const Case& k : std::vector<Case>{{900, 500, 675},
                                           {100, 500, 325},
                                           {500, 500, 675},     // level: the right side
                                           {1400, 1200, 1025},  // 1375 too near the right
                                           {50, 200, 375}}) {   // 25 too near the left
        EXPECT_EQ(Pair::callTarget(k.x, k.cx, 0, 1440), k.target) << k.x << " " << k.cx;
    }
    // From 0 the pet would stop at 100 - 175 = -75, so it flips to 275, although the upper limit
    // is 200. Unlike apartTarget, nothing clamps the result.
    EXPECT_EQ(Pair::callTarget(0, 100, 0, 200), 275) << "the other side is not checked again";
}

TEST(PairHug, EachStops52PointsFromTheMiddleOnItsOwnSide) {
    // The middle of 100 and 500 is 300, which gives 300 - 52 = 248 and 300 + 52 = 352.
    const Pair::HugTargets left = Pair::hugTargets(100, 500);
    EXPECT_EQ(left.own, 248);
    EXPECT_EQ(left.partner, 352);
    const Pair::HugTargets right = Pair::hugTargets(500, 100);
    EXPECT_EQ(right.own, 352);
    EXPECT_EQ(right.partner, 248);
    // When level, own takes the left. Swapping equal arguments changes nothing, so the sides
    // depend on which pet makes the call.
    const Pair::HugTargets level = Pair::hugTargets(300, 300);
    EXPECT_EQ(level.own, 248);
    EXPECT_EQ(level.partner, 352);
}

// Pets of different sizes: the gap between them grows with the mean of both sizes, the margin
// kept from the screen's limits with the pet's own, and each half of a hug with its own pet.
TEST(PairSizes, DistancesFitBothPets) {
    const Pair::Sizes largeBesideSmall{1.5, 0.75};  // mean 1.125
    EXPECT_EQ(Pair::apartTarget(700, 1, 0, 1440, largeBesideSmall), 700 + 175 * 1.125);
    EXPECT_EQ(Pair::apartTarget(1200, 1, 0, 1440, largeBesideSmall), 1200 - 175 * 1.125)
        << "1396.9 lies within 1.5 × 90 of the right limit: the other side";
    EXPECT_EQ(Pair::apartTarget(150, 1, 0, 300, largeBesideSmall), 135) << "clamped 1.5 × 90 in";
    EXPECT_EQ(Pair::callTarget(900, 500, 0, 1440, largeBesideSmall), 500 + 175 * 1.125);
    EXPECT_EQ(Pair::callTarget(1300, 1200, 0, 1440, {0.75, 0.75}), 1200 + 175 * 0.75)
        << "1331.25 lies more than 0.75 × 90 inside the right limit";
    const Pair::HugTargets hug = Pair::hugTargets(100, 500, largeBesideSmall);
    EXPECT_EQ(hug.own, 300 - 52 * 1.5);
    EXPECT_EQ(hug.partner, 300 + 52 * 0.75);
}

}  // namespace
}  // namespace pets
