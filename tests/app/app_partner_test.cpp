// The partner's presence as the controller tracks it: position reports, the partner entries of
// the menu, keeping the two pets apart, calling the partner or starting its app, the goodbye.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/app/pair_fixture.h"

namespace pets {
namespace {

using testing::PairFixture;
using testing::PairSide;

// at() checks the index, so a menu that is too short ends the test with an exception instead of
// reading past its end.
const MenuItem& entry(const Menu& menu, std::size_t i) {
    return menu.at(i);
}

TEST(PartnerPresence, ReportsThePositionAtOnceThenAboutEvery0Point8Seconds) {
    testing::InMemoryBus bus;
    auto clock = std::make_shared<testing::FakeClock>();
    PairSide a(nuonuoChar(), clock, bus.endpoint());
    // Sleep and an unusual size make the reported values differ from a plain awake pet, so the
    // checks show that they are read from the pet.
    a.pet().toggleSleep();
    a.pet().size = 0.75;
    std::vector<double> sent;
    for (int i = 0; i < 120; ++i) {
        clock->advance(1.0 / 60);
        a.app->tick();
        for (const BusMessage& m : bus.log()) {
            if (textAt(m, "type") != "state") continue;
            sent.push_back(clock->now());
            EXPECT_EQ(numberAt(m, "x"), a.pet().x);
            EXPECT_EQ(numberAt(m, "y"), a.pet().y);
            EXPECT_EQ(boolAt(m, "sleep"), true);
            EXPECT_EQ(numberAt(m, "size"), 0.75);
        }
        // The log is emptied after each frame. Otherwise an old report would be counted again on
        // the next one, with the wrong time.
        bus.clearLog();
    }
    ASSERT_EQ(sent.size(), 3u);  // at 1/60 s, then after more than 0.8 s each time
    EXPECT_NEAR(sent[1] - sent[0], 0.8167, 0.001);
    EXPECT_NEAR(sent[2] - sent[1], 0.8167, 0.001);
}

// Position reports keep arriving, but a rebuild follows a change of state and not a message. The
// counter therefore stays still through two seconds of reports, then rises by one for the sleep
// and by one for the goodbye.
TEST(PartnerPresence, TheMenuIsRebuiltOnlyWhenLivenessOrSleepChanges) {
    PairFixture f;
    const int builds = f.a.status->builds;
    f.frames(2);
    EXPECT_EQ(f.a.status->builds, builds);

    f.b.pet().toggleSleep();
    f.frames(1);
    EXPECT_EQ(f.a.status->builds, builds + 1);
    EXPECT_EQ(entry(f.a.status->menu, 5).title, "叫醒朵朵");

    f.b.app->applicationWillTerminate();  // "bye"
    // The bus and a's tick are driven by hand here. A normal frame would run b as well, and its
    // next report could bring it back to life.
    f.bus.deliver();
    f.a.app->tick();
    EXPECT_EQ(f.a.status->builds, builds + 2);
    EXPECT_EQ(entry(f.a.status->menu, 4).title, "找朵朵玩（朵朵没在运行）");
}

// Liveness is measured from the time stored with the partner's last position. The partner still
// counts as alive after 2.95 s and is gone after 3.05 s, and that change rebuilds the menu once.
TEST(PartnerPresence, APartnerThatStopsReportingIsGone3SecondsAfterItsLastState) {
    PairFixture f;
    const double before = f.a.app->partner()->link().partnerPos->at;
    // Single frames are run until the stored time changes, so that b hangs right after a report.
    // Stopping it at some other moment would leave part of the 3 s already used up.
    while (f.a.app->partner()->link().partnerPos->at == before)
        f.frames(1.0 / 60);
    const double last =
        f.a.app->partner()->link().partnerPos->at;  // 朵朵's last report: it hangs now
    const int builds = f.a.status->builds;
    f.bHangs = true;
    f.frames(2.95);
    EXPECT_TRUE(f.a.app->partner()->link().alive());
    EXPECT_EQ(f.a.status->builds, builds);
    f.frames(0.1);
    EXPECT_FALSE(f.a.app->partner()->link().alive());
    EXPECT_GE(f.clock->now() - last, 3);
    EXPECT_EQ(f.a.status->builds, builds + 1);
}

// A pet whose frames are held (its welcome or menu open: the frame timer calls hold() every
// half second instead of ticking) is there all the same for its partner.
TEST(PartnerPresence, APetWhoseFramesAreHeldGoesOnReporting) {
    PairFixture f;
    // The fixture no longer ticks b, so the hold() calls in the loop are the one source of its
    // reports. Twelve rounds of 0.5 s make 6 s, twice the time after which a silent partner is
    // gone.
    f.bHangs = true;
    for (int i = 0; i < 12; ++i) {
        f.b.app->hold();
        f.frames(0.5);
        ASSERT_TRUE(f.a.app->partner()->link().alive()) << "gone after " << 0.5 * (i + 1) << " s";
    }
    EXPECT_EQ(entry(f.a.status->menu, 4).title, "找朵朵玩");
}

// Entry 4 holds the joint actions and entry 5 the call. With the partner gone the actions are
// disabled, but the call stays enabled and changes its title, because it can then start the
// partner's app.
TEST(PartnerMenu, EntriesFollowThePartner) {
    PairFixture f;
    Menu menu = f.a.app->buildMenu();
    EXPECT_EQ(entry(menu, 4).title, "找朵朵玩");
    EXPECT_EQ(entry(menu, 5).title, "叫朵朵过来");
    EXPECT_EQ(entry(menu, 5).action, MenuAction::doCallPartner);
    std::vector<std::string> titles;
    for (const MenuItem& item : entry(menu, 4).submenu) {
        titles.push_back(item.title);
        EXPECT_TRUE(item.enabled()) << item.title;
    }
    EXPECT_EQ(titles,
              (std::vector<std::string>{"打个招呼", "一起跳舞", "一起听歌", "抱抱", "逗一逗"}));
    EXPECT_EQ(entry(f.b.app->buildMenu(), 4).title, "找糯糯玩");

    f.b.app->applicationWillTerminate();
    f.settle();
    menu = f.a.app->buildMenu();
    EXPECT_EQ(entry(menu, 4).title, "找朵朵玩（朵朵没在运行）");
    EXPECT_EQ(entry(menu, 5).title, "把朵朵叫出来");
    EXPECT_TRUE(entry(menu, 5).enabled());
    for (const MenuItem& item : entry(menu, 4).submenu)
        EXPECT_FALSE(item.enabled()) << item.title;
    // The entry after the two keeps its place, so a missing partner changes titles and not the
    // layout that the indexes here rely on.
    EXPECT_EQ(entry(menu, 6).title, "自动睡觉：已开（久不操作就睡）");
}

// The goodbye is posted directly, without waiting for a frame, since no further frame may come. It
// lets the partner react at once instead of after 3 s of silence.
TEST(PartnerBye, GoesOutOnceWhenTheAppEnds) {
    PairFixture f;
    f.a.app->applicationWillTerminate();
    ASSERT_EQ(f.bus.log().size(), 1u);
    // The whole message is compared, so an added field would fail here as well.
    EXPECT_EQ(f.bus.log()[0], (BusMessage{{"type", std::string("bye")},
                                          {"from", std::string("nuonuo")},
                                          {"to", std::string("duoduo")}}));
    f.bus.deliver();
    EXPECT_FALSE(f.b.app->partner()->link().alive());
}

// A null endpoint leaves partner() empty. Ticking, posing, joint actions and the menu all have to
// cope with that, and the pair counts as not running. Starting the partner's app goes through the
// workspace and so needs no bus.
TEST(PartnerWithoutBus, ThePetRunsAloneAndCanStillStartItsPartner) {
    auto clock = std::make_shared<testing::FakeClock>();
    PairSide a(nuonuoChar(), clock, nullptr);
    EXPECT_FALSE(a.app->partner());
    for (int i = 0; i < 120; ++i) {
        clock->advance(1.0 / 60);
        a.app->tick();
    }
    a.app->doPose("sing");
    a.app->pairDo("greet");
    EXPECT_EQ(entry(a.app->buildMenu(), 4).title, "找朵朵玩（朵朵没在运行）");
    a.workspace->entries["com.mosswick.duoduopet"] = "/apps/com.mosswick.duoduopet.desktop";
    a.app->doCallPartner();
    EXPECT_EQ(a.workspace->openedApps,
              std::vector<std::string>{"/apps/com.mosswick.duoduopet.desktop"});
}

TEST(PartnerLifetime, DelayedStepsDoNothingOnceTheControllerIsGone) {
    PairFixture f;
    f.a.app->pairDo("tease");
    f.bus.inject({{"type", std::string("cmd")},
                  {"from", std::string("duoduo")},
                  {"to", std::string("nuonuo")},
                  {"cmd", std::string("call")}});
    // Delivery queues the answer to the call while the controller still exists. Together with the
    // making-up, two tasks are now waiting that refer to it.
    f.bus.deliver();
    // The scheduler belongs to the side and outlives the controller, so its tasks still run. They
    // must notice that the controller is gone instead of using it.
    f.a.app.reset();
    // Three seconds are past the 2.6 s of the making-up. The empty queue below then shows that the
    // tasks did run and had no effect.
    f.clock->advance(3);
    f.a.scheduler->runDue();  // the making-up, the answer to the call
    EXPECT_EQ(f.a.scheduler->pending(), 0u);
    EXPECT_EQ(f.commands(), (std::vector<std::string>{"nuonuo:teased", "duoduo:call"}))
        << "nothing more from 糯糯";
}

// Keeping apart, checked against a partner position set by hand: 糯糯 (the greater id) at 700.
struct Apart : PairFixture {
    Apart() { a.pet().x = 700; }
    Pet& pet() { return a.pet(); }
    // The position is written straight into the link with the current time, so the partner counts
    // as alive without a message. The default y of 80 is the height at which the two stand level.
    void partnerAt(double x, double y = 80) {
        a.app->partner()->link().partnerPos = PairLink::Position{x, y, clock->now()};
    }
    // The rule is called directly and not through tick(), so one call makes one decision and the
    // clock stays where the test puts it.
    void keepApart() { a.app->partner()->keepApart(); }
};

// Both distances must be under their limits, and the limits themselves no longer overlap. At
// (-170, -139) the height alone would fit, at (0, 140) the width alone, and neither starts a walk.
TEST(PartnerApart, OverlapIsUnder170PointsAcrossAndUnder140Up) {
    struct Case {
        double dx, dy;
        bool overlap;
    };
    for (const Case& k : std::vector<Case>{{169, 0, true},
                                           {170, 0, false},
                                           {-169, 139, true},
                                           {0, 139, true},
                                           {0, 140, false},
                                           {-170, -139, false}}) {
        Apart t;
        t.partnerAt(700 + k.dx, 80 + k.dy);
        t.keepApart();
        EXPECT_EQ(t.pet().mode == Mode::walk, k.overlap) << k.dx << "," << k.dy;
        // The greater id acts at once, so it has no waiting time to remember in either case.
        EXPECT_FALSE(t.a.app->partner()->overlapSince());
    }
}

// A large pet beside a medium partner: the two overlap, and step apart, at the mean of their
// sizes (1.25) times the medium distances.
TEST(PartnerApart, PetsOfDifferentSizesKeepApartAtDistancesThatFitBoth) {
    // The mean size is (1.5 + 1) / 2 = 1.25, which puts the limit at 170 × 1.25 = 212.5 pt. The
    // two distances lie just below and just above it.
    for (const double dx : {212.0, 213.0}) {
        Apart t;
        t.pet().size = 1.5;
        // The last value is the partner's size, which partnerAt() leaves out.
        t.a.app->partner()->link().partnerPos = PairLink::Position{700 + dx, 80, t.clock->now(), 1};
        t.keepApart();
        EXPECT_EQ(t.pet().mode == Mode::walk, dx < 212.5) << dx;
        if (t.pet().walkTarget) {
            // For the distance of 212 the partner stands at 912, and the pet steps to 912 - 218.75
            // = 693.25. At 213 there is no target to check.
            EXPECT_EQ(*t.pet().walkTarget, 700 + dx - 175 * 1.25);
        }
    }
}

// A pet steps to 175 pt from its partner, on the side where it already stands: from 650 to 700 -
// 175 = 525, from 750 to 700 + 175 = 875. When both have the same x there is no such side, and the
// greater id takes the left.
TEST(PartnerApart, TheGreaterIdStepsAsideAtOnceToTheLeftWhenLevel) {
    Apart t;
    t.partnerAt(700);
    t.keepApart();
    EXPECT_EQ(t.pet().walkTarget, 525);
    // A walking pet is left alone, so it has to be idle again before the next decision.
    t.pet().setIdle();
    t.pet().x = 650;
    t.keepApart();
    EXPECT_EQ(t.pet().walkTarget, 525) << "left of the partner: further left";
    t.pet().setIdle();
    t.pet().x = 750;
    t.keepApart();
    EXPECT_EQ(t.pet().walkTarget, 875);
}

// The lower id holds back to let the other step aside first, and moves itself if the overlap
// lasts. When level it goes right where the greater id goes left, so the two do not choose the
// same side.
TEST(PartnerApart, TheLowerIdWaitsMoreThan3Seconds) {
    PairFixture f;
    Pet& b = f.b.pet();
    b.x = 700;
    auto partnerAt = [&](double x) {
        f.b.app->partner()->link().partnerPos = PairLink::Position{x, 80, f.clock->now()};
    };
    partnerAt(700);
    f.b.app->partner()->keepApart();
    const double since = f.clock->now();
    EXPECT_EQ(f.b.app->partner()->overlapSince(), since);
    f.clock->advance(3);
    // The position is written again with the new time. After 3 s the old one would be stale and
    // the partner would count as gone, which would hide what is tested here.
    partnerAt(700);
    f.b.app->partner()->keepApart();
    EXPECT_EQ(b.mode, Mode::idle) << "3 s is not yet more than 3 s";
    f.clock->advance(0.01);
    partnerAt(700);
    f.b.app->partner()->keepApart();
    EXPECT_EQ(b.walkTarget, 875) << "the smaller id goes right when level";
    // Starting the walk clears the start of the overlap, so a later one is timed afresh.
    EXPECT_FALSE(f.b.app->partner()->overlapSince());
}

// The two cases differ. A busy window suspends the check, and no overlap is recorded. A pet that
// is merely in a pose cannot walk, but its waiting time goes on.
TEST(PartnerApart, LeftAloneWhileBusyOrNotIdleButTheOverlapKeepsCounting) {
    Apart busy;
    // This is the greater id, which would otherwise step aside at once, so staying idle can be put
    // down to the busy window.
    busy.a.app->partner()->busyFor(1);
    busy.partnerAt(700);
    busy.keepApart();
    EXPECT_EQ(busy.pet().mode, Mode::idle);
    EXPECT_FALSE(busy.a.app->partner()->overlapSince());

    PairFixture f;
    Pet& b = f.b.pet();
    b.x = 700;
    b.startPose("think", false);
    auto check = [&] {
        f.b.app->partner()->link().partnerPos = PairLink::Position{700, 80, f.clock->now()};
        f.b.app->partner()->keepApart();
    };
    check();
    const double since = *f.b.app->partner()->overlapSince();
    f.clock->advance(3.5);
    check();
    // The start time must be the first one, not renewed by the second check. The wait is then
    // already over when the pose ends.
    EXPECT_EQ(f.b.app->partner()->overlapSince(), since);
    EXPECT_EQ(b.mode, Mode::pose);
    b.setIdle();
    check();
    EXPECT_EQ(b.mode, Mode::walk) << "the first idle frame after the wait";
}

// The pet stands right of the partner, so 40 + 175 = 215 is tried first, then 40 - 175 = -135. A
// walk of 2 pt would hardly show, and the pets would still overlap after it.
TEST(PartnerApart, ADistanceUnder4PointsStartsNoWalkButStartsTheWaitAgain) {
    Apart t;
    t.pet().screenMin = 0;
    t.pet().screenMax = 300;  // targets within 90 … 210
    t.pet().x = 92;
    t.partnerAt(40);  // 215 and then -135 are both outside: clamped to 90, 2 pt away
    t.keepApart();
    EXPECT_EQ(t.pet().mode, Mode::idle);
    EXPECT_FALSE(t.a.app->partner()->overlapSince());
}

// This goes through whole frames and the bus, with both pets applying the rule to each other's
// reports. At 700 and 840 they are 140 pt apart, so both see an overlap.
TEST(PartnerApart, OfTwoOverlappingIdlePetsOnlyTheGreaterIdMoves) {
    struct Ids {
        const char* a;
        const char* b;
        bool aMoves;
        double target;  // where the mover goes, clear of the other
    };
    // Ids compare as text: "b9" is greater than "b10".
    for (const Ids& ids :
         std::vector<Ids>{{"nuonuo", "duoduo", true, 665}, {"b10", "b9", false, 875}}) {
        // The ids are replaced in pairs, since each pet must name the other as its partner for
        // their messages to match.
        Char ca = nuonuoChar();
        Char cb = duoduoChar();
        ca.id = ids.a;
        ca.partnerID = ids.b;
        cb.id = ids.b;
        cb.partnerID = ids.a;
        PairFixture f(ca, cb);
        f.place(700, 840);
        // Six seconds are well over the lower id's 3 s wait. If the other pet had not cleared the
        // overlap in time, the stayer would have moved too.
        f.frames(6);
        PairSide& mover = ids.aMoves ? f.a : f.b;
        PairSide& stayer = ids.aMoves ? f.b : f.a;
        EXPECT_EQ(stayer.pet().x, ids.aMoves ? 840 : 700) << ids.a;
        // The mover ends 175 pt from the other: 840 - 175 = 665 when a moves, 700 + 175 = 875 when
        // b does.
        EXPECT_NEAR(mover.pet().x, ids.target, 1) << ids.a;
    }
}

// Calling a partner that is not running, from 糯糯's bundle in a folder of its own.
struct CallFixture {
    // The folder must exist before a test adds the partner's bundle beside this one. The
    // destructor removes it, so a test that builds the fixture twice starts empty each time.
    CallFixture() { std::filesystem::create_directories(dir / "糯糯桌宠.app"); }
    ~CallFixture() { std::filesystem::remove_all(dir); }
    // The running test's name keeps the folders of different tests apart. It is available only
    // while a test runs, so the fixture has to be created inside one.
    std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) /
                                ::testing::UnitTest::GetInstance()->current_test_info()->name();
    testing::InMemoryBus bus;
    std::shared_ptr<testing::FakeClock> clock = std::make_shared<testing::FakeClock>();
    PairSide a{nuonuoChar(), clock, bus.endpoint(), (dir / "糯糯桌宠.app").string()};
};

// Both ways to find the partner are open here, and the bundle in the same folder must win over the
// registered app.
TEST(PartnerCall, StartsThePartnerFromBesideTheOwnBundleFirst) {
    CallFixture f;
    std::filesystem::create_directories(f.dir / "朵朵桌宠.app");
    f.a.workspace->entries["com.mosswick.duoduopet"] = "/apps/com.mosswick.duoduopet.desktop";
    f.a.app->doCallPartner();
    EXPECT_EQ(f.a.workspace->openedApps,
              std::vector<std::string>{(f.dir / "朵朵桌宠.app").string()});
    EXPECT_EQ(f.a.pet().poseName, "hop");
    EXPECT_EQ(f.a.sound->files(), std::vector<std::string>{"nn_call"});
    EXPECT_TRUE(f.bus.log().empty()) << "no message: the partner announces itself";
    EXPECT_TRUE(f.a.alerts->shown.empty());
}

// No partner bundle lies beside the own one this time, so the search goes on to the registered
// identifier.
TEST(PartnerCall, ThenTheAppRegisteredUnderItsIdentifier) {
    CallFixture f;
    f.a.workspace->entries["com.mosswick.duoduopet"] = "/apps/com.mosswick.duoduopet.desktop";
    f.a.app->doCallPartner();
    EXPECT_EQ(f.a.workspace->openedApps,
              std::vector<std::string>{"/apps/com.mosswick.duoduopet.desktop"});
}

// With neither a bundle nor a registered app, the pet asks the user. The answer is the index of
// the button: 0 opens the page in the workspace, 1 does nothing. Either way the pet stays idle,
// without the hop of a successful start.
TEST(PartnerCall, OffersTheDownloadPageWhenThePartnerIsNotInstalled) {
    for (const int answer : {0, 1}) {
        CallFixture f;
        f.a.alerts->answer = answer;
        f.a.app->doCallPartner();
        ASSERT_EQ(f.a.alerts->shown.size(), 1u);
        const Alert& alert = f.a.alerts->shown[0];
        EXPECT_EQ(alert.message, "还没有装朵朵桌宠");
        EXPECT_EQ(alert.informative, "装上朵朵桌宠以后，就能把它叫出来一起玩啦。");
        EXPECT_EQ(alert.buttons, (std::vector<std::string>{"去下载", "算了"}));
        // This is an ASSERT because the next line dereferences the value.
        ASSERT_TRUE(alert.near) << "the offer stands beside the pet that makes it";
        EXPECT_EQ(alert.near->midX(), f.a.pet().x);
        EXPECT_TRUE(f.a.workspace->openedApps.empty());
        EXPECT_EQ(f.a.pet().mode, Mode::idle);
        if (answer == 0) {
            ASSERT_EQ(f.a.workspace->opened.size(), 1u) << "去下载";
            // rfind with position 0 can match at the very start alone, which makes it a test for
            // the prefix.
            EXPECT_EQ(f.a.workspace->opened[0].rfind("https://", 0), 0u);
        } else {
            EXPECT_TRUE(f.a.workspace->opened.empty()) << "算了";
        }
    }
}

// The partner's bundle is present on purpose, and so is the bus. Without a partner id neither is
// used: partner() is empty, and the call ends before any app, question or sound.
TEST(PartnerCall, ACharacterWithoutPartnerCallsNobody) {
    Char c = nuonuoChar();
    c.partnerID.reset();
    CallFixture f;
    PairSide lone(c, f.clock, f.bus.endpoint(), (f.dir / "糯糯桌宠.app").string());
    std::filesystem::create_directories(f.dir / "朵朵桌宠.app");
    lone.app->doCallPartner();
    EXPECT_FALSE(lone.app->partner());
    EXPECT_TRUE(lone.workspace->openedApps.empty());
    EXPECT_TRUE(lone.alerts->shown.empty());
    EXPECT_TRUE(lone.sound->played.empty());
}

}  // namespace
}  // namespace pets
