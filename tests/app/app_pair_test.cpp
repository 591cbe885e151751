// Two controllers on one in-memory bus: the joint actions from either side, the answers to
// the partner's events and commands, and the busy windows that keep them from echoing.
#include <gtest/gtest.h>

#include <limits>

#include "tests/app/pair_fixture.h"

namespace pets {
namespace {

using testing::PairFixture;
using testing::PairSide;

// A message from 糯糯 to 朵朵.
BusMessage toB(const char* type, BusMessage extra = {}) {
    // insert leaves keys that are already present alone, so a field passed in extra wins over
    // these three defaults.
    extra.insert({{"type", std::string(type)},
                  {"from", std::string("nuonuo")},
                  {"to", std::string("duoduo")}});
    return extra;
}

// Messages of `type` posted since the log was cleared.
std::size_t countOf(const PairFixture& f, const char* type) {
    std::size_t n = 0;
    for (const BusMessage& m : f.bus.log())
        n += textAt(m, "type") == type ? 1 : 0;
    return n;
}

// The table runs each action from both sides, because the poses and cues belong to the character
// and not to the role: 糯糯 teases with "naughty", 朵朵 with "wiggle". The music rows share one cue on
// both sides.
TEST(PairJoint, EachActionLooksTheSameFromEitherSide) {
    struct Case {
        bool fromA;
        const char* action;
        const char* pose;
        const char* cue;
        const char* command;
        const char* answer;
        const char* answerCue;
    };
    const std::vector<Case> cases = {
        {true, "greet", "hop", "nn_hop", "greet", "happy", "dd_happy"},
        {true, "dance", "dance", "nn_dance", "dance", "dance", "dd_dance"},
        {true, "music", "music", "music", "music", "music", "music"},
        {true, "tease", "naughty", "nn_naughty", "teased", "annoyed", "dd_annoyed"},
        {false, "greet", "hop", "dd_hop", "greet", "happy", "nn_happy"},
        {false, "dance", "dance", "dd_dance", "dance", "dance", "nn_dance"},
        {false, "music", "music", "music", "music", "music", "music"},
        {false, "tease", "wiggle", "dd_wiggle", "teased", "annoyed", "nn_annoyed"},  // no naughty
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.fromA ? "a " : "b ") + k.action);
        PairFixture f;
        PairSide& from = k.fromA ? f.a : f.b;
        PairSide& to = k.fromA ? f.b : f.a;
        // The expected windows are counted from here. That works because settle() delivers
        // messages and runs due tasks without advancing the clock.
        const double now = f.clock->now();
        from.app->pairDo(k.action);
        f.settle();

        EXPECT_EQ(from.pet().poseName, k.pose);
        EXPECT_EQ(from.pet().faceDir, k.fromA ? 1 : -1);  // a stands left of b
        EXPECT_EQ(from.takeSounds(), std::vector<std::string>{k.cue});
        // The side that starts stays busy for 5 s, the side that answers for 4 s. These windows
        // are what keep the two poses from going out as events, which the last check of the loop
        // confirms.
        EXPECT_EQ(from.app->partner()->busyUntil(), now + 5);
        // commands() gives sender and command as "id:command". A tease travels as "teased", named
        // from the receiver's point of view, so the action and the command can differ.
        EXPECT_EQ(f.commands(), std::vector<std::string>{from.app->c.id + ":" + k.command});
        EXPECT_EQ(to.pet().mode, Mode::pose);
        EXPECT_EQ(to.pet().poseName, k.answer);
        EXPECT_EQ(to.pet().faceDir, k.fromA ? -1 : 1);
        EXPECT_EQ(to.takeSounds(), std::vector<std::string>{k.answerCue});
        EXPECT_EQ(to.app->partner()->busyUntil(), now + 4);
        EXPECT_EQ(countOf(f, "evt"), 0u) << "neither pose is announced back";
    }
}

// The command on the bus identifies the action that ran. A hug shows up as "walkTo", because the
// first thing it asks of the partner is to come to the meeting point.
TEST(PairJoint, MenuItemsStartTheirActions) {
    const std::vector<std::pair<MenuAction, const char*>> items = {
        {MenuAction::doPairGreet, "greet"},  {MenuAction::doPairDance, "dance"},
        {MenuAction::doPairMusic, "music"},  {MenuAction::doPairHug, "walkTo"},
        {MenuAction::doPairTease, "teased"}, {MenuAction::doCallPartner, "call"},
    };
    for (const auto& [action, command] : items) {
        PairFixture f;
        f.a.app->perform(action, "");
        EXPECT_EQ(f.commands(), std::vector<std::string>{std::string("nuonuo:") + command});
    }
}

// The making-up is due 2.6 s after the tease. The frames stop at 2.5 s, with the tease alone on
// the bus, and then at 2.7 s, when "reconcile" must have followed.
TEST(PairJoint, TeasingIsMadeUp2Point6SecondsLater) {
    PairFixture f;
    f.a.app->pairDo("tease");
    f.frames(2.5);
    EXPECT_EQ(f.commands(), std::vector<std::string>{"nuonuo:teased"});
    // The sounds of the tease itself are dropped here, so that the later checks see the
    // making-up's cue alone.
    f.a.takeSounds();
    f.b.takeSounds();
    f.frames(0.2);
    EXPECT_EQ(f.commands(), (std::vector<std::string>{"nuonuo:teased", "nuonuo:reconcile"}));
    EXPECT_EQ(f.a.pet().poseName, "love");
    EXPECT_EQ(f.a.takeSounds(), std::vector<std::string>{"nn_love"});
    // The making-up opens a new 4 s window at about 2.6 s, so it ends near 6.6 s. The clock reads
    // about 2.7 s here, which makes the expected value 6.7 s and explains the tolerance.
    EXPECT_NEAR(f.a.app->partner()->busyUntil(), f.clock->now() + 4, 0.2);
    EXPECT_EQ(f.b.pet().poseName, "love");
    EXPECT_EQ(f.b.takeSounds(), std::vector<std::string>{"dd_love"});
    EXPECT_EQ(countOf(f, "evt"), 0u);

    PairFixture gone;
    gone.a.app->pairDo("tease");
    // With its frames stopped, b cannot report its state after the goodbye and so look alive
    // again.
    gone.bHangs = true;
    gone.b.app->applicationWillTerminate();  // the partner quits before the making-up
    // Three seconds take the clock past the 2.6 s mark, so the delayed step has come due and must
    // have found the partner gone.
    gone.frames(3);
    EXPECT_EQ(gone.commands(), std::vector<std::string>{"nuonuo:teased"});
    EXPECT_NE(gone.a.pet().poseName, "love");
}

// The meeting point is the middle between the pets, and each stops 52 pt from it on its own side.
// From 100 and 500 the middle is 300, giving 248 for a and 352 for b. The starter works out both
// targets and sends the partner its own.
TEST(PairJoint, HugWalksBothToTheirSidesOfTheMiddleThenLove) {
    PairFixture f;
    f.place(100, 500);
    // One second is longer than the gap between two position reports, so a computes the middle
    // from b's new place and not from the old one.
    f.frames(1);  // both learn the new positions
    // The check on x below reads the first message of the log, so the state reports have to be
    // gone before the command is posted.
    f.bus.clearLog();
    f.a.app->pairDo("hug");
    f.settle();
    ASSERT_EQ(f.commands(), std::vector<std::string>{"nuonuo:walkTo"});
    EXPECT_EQ(numberAt(f.bus.log().front(), "x"), 352);
    EXPECT_EQ(f.a.pet().walkTarget, 248);
    EXPECT_EQ(f.b.pet().walkTarget, 352);
    // The limit of ten simulated seconds makes a pet that fails to arrive fail the checks below
    // instead of looping forever.
    for (int i = 0; i < 10 * 60 && f.a.pet().poseName != "love"; ++i)
        f.frames(1.0 / 60);
    // Both pets have 148 pt to walk, but the loop watches a alone. The extra half second lets b
    // arrive too.
    f.frames(0.5);
    for (PairSide* side : {&f.a, &f.b}) {
        EXPECT_EQ(side->pet().poseName, "love");
        EXPECT_EQ(side->pet().mode, Mode::pose);
    }
    EXPECT_EQ(f.a.pet().faceDir, 1);
    EXPECT_EQ(f.b.pet().faceDir, -1);
    // The targets are 352 - 248 = 104 pt apart. The tolerance allows for pets that stop slightly
    // off their targets.
    EXPECT_NEAR(f.b.pet().x - f.a.pet().x, 104, 4);
}

// After the partner's goodbye a joint action must have no effect on the starter either: no pose,
// no command and no busy window. A window opened here would silence a's own events for nothing.
TEST(PairJoint, NothingHappensWhileThePartnerIsNotAlive) {
    PairFixture f;
    f.b.app->applicationWillTerminate();
    f.settle();
    for (const char* action : {"greet", "dance", "music", "hug", "tease"}) {
        f.a.app->pairDo(action);
        f.settle();
    }
    EXPECT_EQ(f.commands(), std::vector<std::string>{});
    EXPECT_EQ(f.a.pet().mode, Mode::idle);
    EXPECT_EQ(f.a.app->partner()->busyUntil(), kDistantPast);
}

// An answer is a pose too, and could be announced like one. If it were, the two pets would go on
// answering each other, so the count of events must stay at one.
TEST(PairReact, AnsweredEventsFollowTheTableAndAreNotAnnouncedBack) {
    const std::vector<std::pair<const char*, const char*>> events = {
        {"sing", "nod"}, {"naughty", "annoyed"}, {"happy", "hop"}, {"eat", "think"}};
    for (const auto& [event, answer] : events) {
        PairFixture f;
        f.a.app->doPose(event);  // the user's own pose on 糯糯
        f.settle();
        ASSERT_EQ(countOf(f, "evt"), 1u) << event;
        EXPECT_EQ(f.b.pet().poseName, answer);
        EXPECT_EQ(f.b.pet().faceDir, -1);
        EXPECT_EQ(f.b.app->partner()->lastReaction(), f.clock->now());
        EXPECT_EQ(f.b.takeSounds().size(), 1u);
        // Another second of frames gives b the chance to announce its answer late, which settle()
        // alone would not show.
        f.frames(1);
        EXPECT_EQ(countOf(f, "evt"), 1u) << "the answer is silent on the bus";
    }
}

// The table limits both directions. The sender does not announce a walk or a wiggle, and the
// receiver ignores a walk that arrives anyway.
TEST(PairReact, EventsOutsideTheTableAreNeitherAnnouncedNorAnswered) {
    PairFixture f;
    f.a.pet().startWalk(1, 3.5);  // "walk"
    f.a.app->doPose("wiggle");
    f.settle();
    EXPECT_EQ(countOf(f, "evt"), 0u);
    f.bus.inject(toB("evt", {{"name", std::string("walk")}}));
    // A name that is a number and a missing name must both be passed over. Neither may start the
    // cooldown, or a malformed event would block the next real one.
    f.bus.inject(toB("evt", {{"name", 3.0}}));
    f.bus.inject(toB("evt"));
    f.settle();
    EXPECT_EQ(f.b.pet().mode, Mode::idle);
    EXPECT_EQ(f.b.app->partner()->lastReaction(), kDistantPast);
}

// Two separate conditions are tested: the time since the last answer, and the pet being idle. Each
// part meets one condition so that the other alone decides.
TEST(PairReact, OneAnswerPer8SecondsAndOnlyFromAnIdlePet) {
    PairFixture f;
    auto announce = [&](const char* name) {
        f.bus.inject(toB("evt", {{"name", std::string(name)}}));
        f.settle();
    };
    announce("sing");
    const double answered = f.b.app->partner()->lastReaction();
    EXPECT_EQ(f.b.pet().poseName, "nod");
    f.frames(5);
    // The pet is made idle by hand, so that the cooldown is the one thing left that can stop the
    // second answer.
    f.b.pet().setIdle();
    announce("hop");
    EXPECT_EQ(f.b.pet().mode, Mode::idle) << "5 s later: still cooling down";
    // 5 s and 3.1 s make 8.1 s since the first answer, just past the 8 s limit.
    f.frames(3.1);
    announce("hop");
    EXPECT_EQ(f.b.pet().poseName, "hop") << "more than 8 s later";
    EXPECT_GT(f.b.app->partner()->lastReaction(), answered);

    for (const Mode mode : {Mode::walk, Mode::pose, Mode::drag, Mode::sleep}) {
        // A new pair for each mode has no cooldown running, so a missing answer can come from the
        // mode alone.
        PairFixture busy;
        busy.b.pet().mode = mode;
        busy.bus.inject(toB("evt", {{"name", std::string("sing")}}));
        busy.settle();
        EXPECT_EQ(busy.b.pet().mode, mode);
        EXPECT_EQ(busy.b.app->partner()->lastReaction(), kDistantPast) << "no cooldown started";
    }
}

TEST(PairReact, OwnEventsWaitForTheBusyWindowAndALivePartner) {
    PairFixture f;
    f.a.app->pairDo("greet");
    f.frames(1.5);
    f.a.app->doPose("sing");
    f.settle();
    EXPECT_EQ(countOf(f, "evt"), 0u) << "inside the 5 s busy window";
    f.frames(4);
    f.a.app->doPose("sing");
    f.settle();
    EXPECT_EQ(countOf(f, "evt"), 1u);

    PairFixture alone;
    alone.b.app->applicationWillTerminate();
    alone.settle();
    alone.a.app->doPose("sing");
    alone.settle();
    EXPECT_EQ(countOf(alone, "evt"), 0u);
}

// The bus callback merely queues the command on the receiver's scheduler, and the pet changes when
// that queue runs. The test therefore takes the steps of settle() apart to look in between.
TEST(PairCommand, IsHandledOnTheMainQueueAfterDelivery) {
    PairFixture f;
    f.bus.inject(toB("cmd", {{"cmd", std::string("greet")}}));
    f.bus.deliver();
    EXPECT_EQ(f.b.pet().mode, Mode::idle) << "not inside the bus callback";
    EXPECT_EQ(f.b.scheduler->pending(), 1u);
    f.b.scheduler->runDue();
    EXPECT_EQ(f.b.pet().poseName, "happy");
}

TEST(PairCommand, IgnoredWhileDraggedOrBeforeThePartnerWasSeen) {
    PairFixture f;
    f.b.pet().mode = Mode::drag;
    f.bus.inject(toB("cmd", {{"cmd", std::string("greet")}}));
    f.settle();
    EXPECT_EQ(f.b.pet().mode, Mode::drag);
    EXPECT_EQ(f.b.app->partner()->busyUntil(), kDistantPast) << "not even the busy window";

    // A lone side on a bus of its own has received no state report. The command by itself does not
    // count as seeing the partner, so it is dropped.
    testing::InMemoryBus bus;
    auto clock = std::make_shared<testing::FakeClock>();
    PairSide lone(duoduoChar(), clock, bus.endpoint());
    bus.inject(toB("cmd", {{"cmd", std::string("greet")}}));
    bus.deliver();
    lone.scheduler->runDue();
    EXPECT_EQ(lone.pet().mode, Mode::idle);
    EXPECT_EQ(lone.app->partner()->busyUntil(), kDistantPast);
}

// A command with any text as its name opens the 4 s window before the name is looked up. Without a
// text name, or in a message that is not of type "cmd", nothing happens at all.
TEST(PairCommand, UnknownOrMalformedCommands) {
    PairFixture f;
    f.bus.inject(toB("cmd", {{"cmd", std::string("wave")}}));
    f.settle();
    EXPECT_EQ(f.b.pet().mode, Mode::idle);
    EXPECT_EQ(f.b.app->partner()->busyUntil(), f.clock->now() + 4)
        << "an unknown command still busies";

    PairFixture g;
    g.bus.inject(toB("cmd", {{"cmd", 1.0}}));
    g.bus.inject(toB("cmd"));
    g.bus.inject(toB("hello", {{"cmd", std::string("greet")}}));
    g.settle();
    EXPECT_EQ(g.b.pet().mode, Mode::idle);
    EXPECT_EQ(g.b.app->partner()->busyUntil(), kDistantPast);
}

// Infinity, NaN and text all count as having no x. The pet then sets no walk target and goes
// straight to the pose that ends a hug, still at its starting place of 1000.
TEST(PairCommand, WalkToWithoutAFiniteXLovesWhereThePetStands) {
    const std::vector<BusValue> odd = {std::numeric_limits<double>::infinity(),
                                       std::numeric_limits<double>::quiet_NaN(),
                                       std::string("352")};
    for (const BusValue& x : odd) {
        PairFixture f;
        f.bus.inject(toB("cmd", {{"cmd", std::string("walkTo")}, {"x", x}}));
        f.settle();
        EXPECT_EQ(f.b.pet().x, 1000);
        EXPECT_FALSE(f.b.pet().walkTarget);
        EXPECT_EQ(f.b.pet().poseName, "love") << "arrived at once";
    }
}

// The call carries the caller's x, 400, and the called pet derives its own target from it: 400 +
// 175 = 575, since it stands to the right.
TEST(PairCall, AnAwakePetWalksBesideTheCaller0Point2SecondsLater) {
    PairFixture f;
    f.a.app->doCallPartner();
    f.settle();
    EXPECT_EQ(f.a.pet().poseName, "hop");
    EXPECT_EQ(f.a.takeSounds(), std::vector<std::string>{"nn_call"});
    EXPECT_EQ(f.a.app->partner()->busyUntil(), f.clock->now() + 5);
    ASSERT_EQ(f.commands(), std::vector<std::string>{"nuonuo:call"});
    EXPECT_EQ(numberAt(f.bus.log().front(), "x"), 400);
    // The called pet's window is 8 s instead of the usual 4 s, which leaves room for the walk
    // over.
    EXPECT_EQ(f.b.app->partner()->busyUntil(), f.clock->now() + 8);

    // The pet is looked at 0.15 s and 0.25 s after the call, on either side of the 0.2 s delay.
    f.frames(0.15);
    EXPECT_EQ(f.b.pet().mode, Mode::idle);
    f.frames(0.1);
    EXPECT_EQ(f.b.pet().mode, Mode::walk);
    EXPECT_EQ(f.b.pet().walkTarget, 575) << "175 pt right of the caller, the side it is on";
    // At most fifteen simulated seconds are allowed for the 425 pt from 1000 to 575. If the pet is
    // still walking then, the pose check fails.
    for (int i = 0; i < 15 * 60 && f.b.pet().mode == Mode::walk; ++i)
        f.frames(1.0 / 60);
    EXPECT_EQ(f.b.pet().poseName, "happy");
    EXPECT_EQ(f.b.pet().faceDir, -1);
}

TEST(PairCall, ASleepingPetWakesAtOnceAndSetsOff1SecondLater) {
    PairFixture f;
    f.b.pet().toggleSleep();
    f.frames(1);
    // This drops what was played for falling asleep, so that the waking cue is the one sound left.
    f.b.takeSounds();
    f.a.app->doCallPartner();
    f.settle();
    EXPECT_EQ(f.b.pet().mode, Mode::idle);
    EXPECT_EQ(f.b.takeSounds(), std::vector<std::string>{"dd_wake"});
    // 0.9 s and then 1.1 s bracket the one second that a woken pet waits before it walks.
    f.frames(0.9);
    EXPECT_EQ(f.b.pet().mode, Mode::idle);
    f.frames(0.2);
    EXPECT_EQ(f.b.pet().mode, Mode::walk);
}

TEST(PairCall, TheCalledPetTakesTheOtherSideNearTheScreenEdge) {
    PairFixture f;
    // The right side would be 1200 + 175 = 1375, beyond the limit of 1440 - 90 = 1350. The pet
    // therefore takes 1200 - 175 = 1025, though it has to pass the caller to get there.
    f.place(1200, 1300);  // 1375 would be within 90 pt of the right edge, 1440
    f.a.app->doCallPartner();
    f.frames(0.3);
    EXPECT_EQ(f.b.pet().walkTarget, 1025);
}

// With so little distance left no walk starts, and the greeting that normally ends the walk comes
// at once. The pet keeps its x of 590 and just turns to the caller.
TEST(PairCall, APetAlreadyBesideTheCallerGreetsWithoutWalking) {
    PairFixture f;
    f.place(400, 590);  // the target, 575, is 15 pt away
    f.a.app->doCallPartner();
    f.frames(0.3);
    EXPECT_EQ(f.b.pet().poseName, "happy");
    EXPECT_EQ(f.b.pet().x, 590);
    EXPECT_EQ(f.b.pet().faceDir, -1);
}

// Two pets on their first run, on one bus and one clock, neither launched yet: their
// welcomes not yet seen.
struct FirstRuns {
    // `seconds` of frames; 朵朵's are held (its welcome is open) while `duoduoHeld`.
    void frames(double seconds, bool duoduoHeld = false) {
        // Adding a half rounds to the nearest whole frame; plain truncation could lose one when
        // the product falls just below a whole number.
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) {
            clock->advance(1.0 / 60);
            nuonuo.app->tick();
            // Both branches of a conditional expression must have the same type here, so the
            // result of tick() is cast to void to match hold().
            duoduoHeld ? duoduo.app->hold() : static_cast<void>(duoduo.app->tick());
            bus.deliver();
            nuonuo.scheduler->runDue();
            duoduo.scheduler->runDue();
        }
    }
    // The clock and the bus are declared before the two pets because the pets' initialisers use
    // them, and members are built in the order of declaration.
    std::shared_ptr<testing::FakeClock> clock = std::make_shared<testing::FakeClock>();
    testing::InMemoryBus bus;
    testing::AppFixture nuonuo{nuonuoChar(), clock, bus.endpoint()};
    testing::AppFixture duoduo{duoduoChar(), clock, bus.endpoint()};
};

// Started together (the launcher), the two welcome the user one after the other: 朵朵 at once,
// 糯糯 once 朵朵's welcome has closed, never both at once.
TEST(AppWelcome, TwoPetsStartedTogetherWelcomeOneAfterTheOther) {
    FirstRuns run;
    // The hook runs while the welcome is open, inside 朵朵's launch, so it has to be set before that
    // launch. It drives the frames of both pets from there, as time goes on around an open dialog.
    run.duoduo.alerts->onRun = [&] {
        run.frames(3, true);  // the user reads 朵朵's welcome for three seconds
        EXPECT_TRUE(run.nuonuo.alerts->shown.empty()) << "糯糯 welcomed over 朵朵's welcome";
    };
    // 糯糯 starts first and is already waiting when 朵朵 launches. In this order its silence comes
    // from holding back, not from a late start.
    run.nuonuo.app->applicationDidFinishLaunching();
    run.duoduo.app->applicationDidFinishLaunching();
    ASSERT_EQ(run.duoduo.alerts->shown.size(), 1u) << "朵朵 did not welcome at once";
    run.frames(1.5);
    ASSERT_EQ(run.nuonuo.alerts->shown.size(), 1u) << "糯糯 never welcomed after 朵朵";
    EXPECT_EQ(run.nuonuo.alerts->shown[0].message, "糯糯来啦！");
}

// Alone, 糯糯 welcomes the user once it has heard no partner for a little while.
TEST(AppWelcome, APetStartedAloneWelcomesAfterListeningForItsPartner) {
    FirstRuns run;
    run.nuonuo.app->applicationDidFinishLaunching();
    EXPECT_TRUE(run.nuonuo.alerts->shown.empty());
    // 60 steps of 0.05 s allow up to three seconds. 朵朵 is neither launched nor ticked, so 糯糯 hears
    // nothing on the bus.
    for (int i = 0; i < 60 && run.nuonuo.alerts->shown.empty(); ++i) {
        run.clock->advance(0.05);
        run.nuonuo.app->tick();
        run.nuonuo.scheduler->runDue();
    }
    ASSERT_EQ(run.nuonuo.alerts->shown.size(), 1u);
    // The loop ends with the step that shows the welcome, so the clock still reads the moment it
    // appeared.
    EXPECT_GE(run.clock->now(), AppDelegate::kWelcomeWait);
}

// A pet hidden behind a fullscreen window is there but busy: its partner neither plays with it
// nor calls it over, and it answers nothing the partner sends until it is back.
TEST(PairFullscreen, APetHiddenBehindAFullscreenWindowIsBusyNotGone) {
    PairFixture f;
    f.b.desktop->fullscreen = ScreenRect::of(0, 0, 1440, 900);
    // One second lets b notice the covered screen, hide its window and send a report that tells a
    // about it.
    f.frames(1);
    ASSERT_FALSE(f.b.window->shown);
    ASSERT_TRUE(f.a.app->partner()->alive()) << "gone, not busy";
    EXPECT_TRUE(f.a.app->partner()->partnerBusy());
    f.bus.clearLog();
    f.a.app->pairDo("greet");
    f.a.app->doCallPartner();
    f.frames(0.5);
    EXPECT_EQ(f.commands(), std::vector<std::string>{}) << "played with a busy pet";
    // Calling a partner that is gone starts its app. A hidden partner must not be taken for one
    // that is gone, or a second copy would be launched.
    EXPECT_TRUE(f.a.workspace->openedApps.empty()) << "started a pet that runs";
    // The call is put on the bus by hand because a refuses to send it. This tests b's own refusal
    // separately, and the 0.5 s that follow outlast the 0.2 s a call normally takes to act.
    f.bus.inject(toB("cmd", {{"cmd", std::string("call")}, {"x", 400.0}}));
    f.frames(0.5);
    EXPECT_EQ(f.b.pet().mode, Mode::idle) << "answered while hidden";

    f.b.desktop->fullscreen.reset();
    f.frames(1);
    EXPECT_TRUE(f.b.window->shown);
    EXPECT_FALSE(f.a.app->partner()->partnerBusy());
    // The injected call is still in the log and would count as a command, so the check below would
    // pass without a greeting.
    f.bus.clearLog();
    f.a.app->pairDo("greet");
    f.settle();
    EXPECT_FALSE(f.commands().empty()) << "back, and played with again";
}

}  // namespace
}  // namespace pets
