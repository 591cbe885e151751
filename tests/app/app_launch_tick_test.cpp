// Launch, the frame tick's order and clamps, petting, typing, automatic sleep, reminders, hiding
// behind a fullscreen window.
#include <gtest/gtest.h>

#include <cmath>

#include "character/builtin_chars.h"
#include "tests/app/app_fixture.h"

namespace pets {
namespace {

using testing::AppFixture;

Char homeAt(double homeFromRight) {
    Char c = nuonuoChar();
    c.homeFromRight = homeFromRight;
    return c;
}

TEST(AppLaunch, FirstRunShowsThePetAtHomeThenItsWelcomeBesideIt) {
    AppFixture f(homeAt(150));
    // What the user sees while the welcome is open.
    int shows = -1;
    int redraws = -1;
    Vec2 origin{-1, -1};
    f.alerts->onRun = [&] {
        shows = f.window->shows;
        redraws = f.window->redraws;
        origin = f.window->asked;
    };
    f.app->applicationDidFinishLaunching();
    EXPECT_EQ(shows, 1);
    EXPECT_GE(redraws, 1);
    EXPECT_EQ(origin.x, 1120);
    EXPECT_EQ(origin.y, 58);
    ASSERT_EQ(f.alerts->shown.size(), 1u);
    EXPECT_EQ(f.alerts->shown[0].message, "糯糯来啦！");
    EXPECT_EQ(f.alerts->shown[0].informative, nuonuoChar().welcome);
    // Beside the pet's body: 170 points tall, hovering 14 above its ground point (1290, 80).
    ASSERT_TRUE(f.alerts->shown[0].near);
    const ScreenRect near = *f.alerts->shown[0].near;
    EXPECT_EQ(near.minX(), 1205);
    EXPECT_EQ(near.maxX(), 1375);
    EXPECT_EQ(near.minY(), 80);
    EXPECT_EQ(near.maxY(), 264);
    EXPECT_EQ(f.settings->writes, std::vector<std::string>{Settings::kWelcomeShown});
    EXPECT_EQ(f.window->shows, 1);
    EXPECT_EQ(f.status->builds, 1);
    EXPECT_EQ(f.app->pet().x, 1290);
    EXPECT_EQ(f.app->pet().y, 80);
    f.run(1.0 / 60);
    EXPECT_EQ(f.window->asked.x, 1120);
    EXPECT_EQ(f.window->asked.y, 58);

    AppFixture second(homeAt(150));
    second.settings->values[Settings::kWelcomeShown] = true;
    second.app->applicationDidFinishLaunching();
    EXPECT_TRUE(second.alerts->shown.empty());
}

TEST(AppLaunch, NegativeHomeIsMeasuredFromTheLeftEdge) {
    AppFixture f(homeAt(-150));
    f.app->homeCorner();
    EXPECT_EQ(f.app->pet().x, 150);
}

TEST(AppLaunch, WithNoScreensThePetKeepsItsPlace) {
    AppFixture f(nuonuoChar());
    f.desktop->screenList.clear();
    f.run(0.1);  // no screens: the pet keeps its place, nothing breaks
    EXPECT_TRUE(std::isfinite(f.app->pet().x));
}

TEST(AppTick, ThePetStaysOnAScreenWhenScreensComeAndGo) {
    AppFixture f(nuonuoChar());
    f.app->pet().x = 1300;
    f.app->pet().y = 400;
    f.desktop->screenList.clear();  // the only screen was unplugged
    f.run(0.5);
    EXPECT_EQ(f.app->pet().x, 1300);
    EXPECT_EQ(f.app->pet().y, 400);
    const ScreenRect laptop = ScreenRect::of(0, 0, 1280, 800);
    f.desktop->screenList = {{laptop, laptop}};  // a smaller one came back: it lands there
    f.run(1.0 / 60);
    EXPECT_EQ(f.app->pet().x, 1280 - 40);
    EXPECT_EQ(f.app->pet().y, 0);
    const ScreenRect right = ScreenRect::of(1280, 0, 1920, 1080);
    f.desktop->screenList = {{right, right}};  // and was swapped for one to its right
    f.run(1.0 / 60);
    EXPECT_EQ(f.app->pet().x, 1280 + 40);
    EXPECT_GE(f.window->asked.x, 1280 + 40 - 170);
}

// Three monitors of unequal sizes, tops aligned (y up): A 1280 × 800 (primary), B 1280 × 400
// to its right, C 800 × 300 to the right of B. Below B and C the bounding box is empty.
std::vector<Screen> unequalMonitors() {
    const ScreenRect a = ScreenRect::of(0, 0, 1280, 800);
    const ScreenRect b = ScreenRect::of(1280, 400, 1280, 400);
    const ScreenRect c = ScreenRect::of(2560, 500, 800, 300);
    return {{a, a}, {b, b}, {c, c}};
}

// Whether a pet `height` points tall stands at `at` on one of `screens`.
bool onAMonitor(const std::vector<Screen>& screens, Vec2 at, double height) {
    return std::any_of(screens.begin(), screens.end(), [&](const Screen& s) {
        return at.x >= s.frame.minX() && at.x <= s.frame.maxX() && at.y >= s.visibleFrame.minY() &&
               at.y <= s.frame.maxY() - 0.5 * height;
    });
}

TEST(AppTick, AWalkNeverLeavesTheMonitors) {
    AppFixture f(nuonuoChar());
    f.desktop->screenList = unequalMonitors();
    Pet& pet = f.app->pet();
    struct Case {
        const char* what;
        Vec2 from;
        double dir;
        double maxX;  // the walk ends at or before it
    };
    for (const Case& tc : {Case{"along A's floor towards B", {1100, 0}, 1, 1280},
                           Case{"along B's floor towards C", {2300, 400}, 1, 2560},
                           Case{"along B's floor back over A", {1400, 400}, -1, 2560}}) {
        pet.setIdle();
        pet.x = tc.from.x;
        pet.y = tc.from.y;
        pet.startWalk(tc.dir, 20);
        for (int frame = 0; frame < 60 * 20 && pet.mode == Mode::walk; ++frame) {
            f.run(1.0 / 60);
            ASSERT_TRUE(onAMonitor(f.desktop->screenList, {pet.x, pet.y}, 170))
                << tc.what << ": at " << pet.x << "," << pet.y;
        }
        EXPECT_LE(pet.x, tc.maxX) << tc.what;
        EXPECT_EQ(pet.y, tc.from.y) << tc.what;
    }
}

TEST(AppTick, WhereverThePetIsPutItEndsOnTheNearestMonitor) {
    AppFixture f(nuonuoChar());
    f.desktop->screenList = unequalMonitors();
    f.run(1.0 / 60);  // the monitors changed: landed once, the cases put it on fixed ones
    Pet& pet = f.app->pet();
    struct Case {
        const char* what;
        Vec2 put;
        Vec2 ends;
    };
    for (const Case& tc : {Case{"on A", {600, 300}, {600, 300}},
                           Case{"under B, near its bottom", {1800, 300}, {1800, 400}},
                           Case{"under B, near A", {1300, 50}, {1280, 50}},
                           Case{"under C", {3000, 100}, {3000, 500}},
                           Case{"beside C, past the desktop", {4000, 600}, {3320, 600}},
                           Case{"below A", {500, -200}, {500, 0}},
                           Case{"above everything", {2000, 2000}, {2000, 715}}}) {
        pet.setIdle();
        pet.x = tc.put.x;
        pet.y = tc.put.y;
        f.run(1.0 / 60);
        EXPECT_EQ(pet.x, tc.ends.x) << tc.what;
        EXPECT_EQ(pet.y, tc.ends.y) << tc.what;
    }
}

// Walks and the partner's targets are kept to the monitors the pet can walk along at its
// height; a monitor unplugged under the pet puts it on the nearest one left.
TEST(AppTick, ThePetWalksOnlyWhereMonitorsAreAndFollowsThemWhenTheyChange) {
    AppFixture f(nuonuoChar());
    f.desktop->screenList = unequalMonitors();
    Pet& pet = f.app->pet();
    struct Case {
        Vec2 at;
        double min, max;
    };
    for (const Case& tc :
         {Case{{600, 0}, 0, 1280}, Case{{1800, 400}, 0, 2560}, Case{{3000, 550}, 0, 3360}}) {
        pet.x = tc.at.x;
        pet.y = tc.at.y;
        f.run(1.0 / 60);
        EXPECT_EQ(pet.screenMin, tc.min) << tc.at.x;
        EXPECT_EQ(pet.screenMax, tc.max) << tc.at.x;
    }
    pet.x = 1800;
    pet.y = 400;
    f.run(1.0 / 60);
    f.desktop->screenList.erase(f.desktop->screenList.begin() + 1);  // B unplugged
    f.run(1.0 / 60);
    EXPECT_TRUE(onAMonitor(f.desktop->screenList, {pet.x, pet.y}, 170)) << pet.x << "," << pet.y;
    EXPECT_EQ(pet.x, 1280);
}

TEST(AppTick, StepsTheFramesDueOneSixtiethEachButOneAfterAGapOrAClockSetBack) {
    struct Case {
        double advance;  // seconds the clock moved since the last tick
        int frames;      // stepped
    };
    AppFixture f(nuonuoChar());
    int stepped = 0;
    for (const Case& k : std::vector<Case>{{1.0 / 60, 1},
                                           {0.1, 6},
                                           {0.008, 1},  // early: the next frame's
                                           {1.0, 60},
                                           {1.1, 1},     // stopped for longer: the time is lost
                                           {-3600, 1}})  // the system clock was set back
    {
        f.clock->advance(k.advance);
        f.app->tick();
        stepped += k.frames;
        EXPECT_NEAR(f.app->pet().t, stepped / 60.0, 1e-9) << k.advance;
    }
}

// A hold (a menu, a message) stands the pet still: the first tick or catch-up after it steps
// no more than 0.05 s, however long it lasted, and a walk goes on from where it stood.
TEST(AppTick, AfterAHoldThePetGoesOnFromWhereItStood) {
    struct Case {
        const char* what;
        double held;  // seconds
        bool byCatchUp;
        int frames;  // stepped after the hold
    };
    const Case cases[] = {
        {"0.9 s, then a tick", 0.9, false, 3},
        {"0.9 s, then a catch-up", 0.9, true, 3},
        {"a frame, then a tick", 1.0 / 60, false, 1},
    };
    for (const Case& k : cases) {
        AppFixture f(nuonuoChar());
        f.settings->values[Settings::kWelcomeShown] = true;
        f.app->applicationDidFinishLaunching();
        f.app->perform(MenuAction::doWalk, "");
        f.run(0.5);
        const double t = f.app->pet().t;
        const double x = f.app->pet().x;
        f.app->hold();
        f.clock->advance(k.held);
        if (k.byCatchUp) {
            f.app->catchUp();
        } else {
            f.app->tick();
        }
        EXPECT_NEAR(f.app->pet().t - t, k.frames / 60.0, 1e-9) << k.what;
        EXPECT_LT(std::abs(f.app->pet().x - x), 3.0) << k.what << ": the pet jumped";
    }
}

TEST(AppTick, GazeEasesTowardsThePointer) {
    AppFixture f(nuonuoChar());
    Pet& pet = f.app->pet();
    pet.x = 700;
    pet.y = 100;
    f.desktop->pointerAt = {700 + 170, 100 + 0.62 * 170};
    f.run(1.0 / 60);
    EXPECT_NEAR(pet.gazeX, 1.15 * std::tanh(1.0) * (1 - std::exp(-1.0 / 6)), 1e-9);
    EXPECT_NEAR(pet.gazeY, 0, 1e-9);

    f.desktop->pointerAt = {700 + 2000, 100 + 0.62 * 170};
    f.run(3);
    EXPECT_NEAR(pet.gazeX, 1, 1e-9);

    pet.typingA = 0.5;  // typing in idle: the eyes return to the centre
    pet.lastKeyT = pet.t;
    f.run(1);
    EXPECT_LT(std::abs(pet.gazeX), 0.01);
}

TEST(AppTick, KeepsThePetOnTheDesktop) {
    AppFixture f(nuonuoChar());
    f.app->pet().x = 10;
    f.app->pet().y = -50;
    f.run(1.0 / 60);
    EXPECT_EQ(f.app->pet().x, 40);
    EXPECT_EQ(f.app->pet().y, 80) << "the ground is the bottom of the visible area, above a panel";
    f.app->pet().y = 2000;
    f.run(1.0 / 60);
    EXPECT_EQ(f.app->pet().y, 900 - 0.5 * 170);
}

TEST(AppTick, OneKeyPressIsOneKeystroke) {
    AppFixture f(nuonuoChar());
    int presses = 0;
    double kd = 99;
    for (int frame = 0; frame < 40; ++frame) {
        // a key goes down at frames 5 and 20; between them time passes
        kd = frame == 5 || frame == 20 ? 0.004 : kd + 1.0 / 60;
        f.desktop->keyDown = kd;
        const int before = f.app->pet().pawSide;
        f.run(1.0 / 60);
        presses += f.app->pet().pawSide != before;
    }
    EXPECT_EQ(presses, 2);
}

TEST(AppTick, FallsAsleepWhenAwayAndWakesOnReturn) {
    AppFixture f(nuonuoChar());
    f.settings->values[Settings::kWelcomeShown] = true;
    f.app->applicationDidFinishLaunching();
    f.desktop->idle = 600.5;
    f.run(1.0 / 60);
    EXPECT_EQ(f.app->pet().mode, Mode::sleep);
    EXPECT_TRUE(f.app->pet().autoSlept);
    EXPECT_TRUE(f.sound->played.empty());
    f.desktop->idle = 1.4;
    f.run(1.0 / 60);
    EXPECT_EQ(f.app->pet().mode, Mode::idle);
    EXPECT_EQ(f.sound->files(), std::vector<std::string>{"nn_wake"});

    f.app->pet().toggleSleep();  // a sleep the user chose is not ended by input
    f.run(1);
    EXPECT_EQ(f.app->pet().mode, Mode::sleep);

    AppFixture off(nuonuoChar());
    off.settings->values["autoSleepOff"] = true;
    off.desktop->idle = 700;
    off.run(1);
    EXPECT_EQ(off.app->pet().mode, Mode::idle);
}

// Launched past its welcome, the pet put at `at`.
Pet& launchedAt(AppFixture& f, Vec2 at) {
    f.settings->values[Settings::kWelcomeShown] = true;
    f.app->applicationDidFinishLaunching();
    Pet& pet = f.app->pet();
    pet.x = at.x;
    pet.y = at.y;
    return pet;
}

TEST(AppTick, RestingThePointerOnThePetStrokesIt) {
    AppFixture f(nuonuoChar());
    Pet& pet = launchedAt(f, {700, 100});
    const Vec2 inside{700, 100 + 0.5 * 170};
    const Vec2 outside{700 + 300, 100};
    f.desktop->pointerAt = inside;
    f.run(1.25);
    EXPECT_EQ(pet.mode, Mode::idle);
    f.run(0.1);
    EXPECT_EQ(pet.poseName, "petted");
    EXPECT_EQ(pet.mode, Mode::pose);
    EXPECT_EQ(f.sound->files().back(), "nn_petted");

    f.run(25);  // held: the pose never reaches its 30 s
    EXPECT_EQ(pet.mode, Mode::pose);
    EXPECT_LE(pet.poseT, 20 + 1.0 / 60);
    f.desktop->pointerAt = outside;
    f.run(0.3);
    f.desktop->pointerAt = inside;
    f.run(0.1);
    EXPECT_EQ(pet.mode, Mode::pose);
    f.desktop->pointerAt = outside;
    f.run(0.6);
    EXPECT_EQ(pet.mode, Mode::idle);
    f.desktop->pointerAt = inside;
    f.run(4);  // still cooling down
    EXPECT_EQ(pet.mode, Mode::idle);
    f.run(2.5);
    EXPECT_EQ(pet.poseName, "petted");
    EXPECT_EQ(pet.mode, Mode::pose);
}

// The pointer left on the pet while the user went away strokes it no longer: the pet falls
// asleep, and on the user's return wakes, with its cue, as from any sleep when away.
TEST(AppTick, APointerLeftOnThePetWhileTheUserIsAwayLetsItSleep) {
    AppFixture f(nuonuoChar());
    Pet& pet = launchedAt(f, {700, 100});
    f.desktop->pointerAt = {700, 100 + 0.5 * 170};
    f.run(1.5);
    ASSERT_EQ(pet.poseName, "petted");
    f.desktop->idle = 600.5;
    f.run(1);
    EXPECT_EQ(pet.mode, Mode::sleep) << "still stroked with the user away";
    EXPECT_TRUE(pet.autoSlept);
    f.desktop->idle = 0.2;
    f.run(1.0 / 60);
    EXPECT_EQ(pet.mode, Mode::idle);
    EXPECT_EQ(f.sound->files().back(), "nn_wake");
}

TEST(AppLaunch, ClicksReachTheWindowOnlyOverThePetsBodyWhereverThePointerIs) {
    AppFixture f(nuonuoChar());  // 170 points tall, hovering 14 points
    f.app->applicationDidFinishLaunching();
    const ScreenRect box = f.window->boxWhenShown;
    ASSERT_FALSE(box.null) << "the window was shown before it had an input box";
    const auto takes = [&box](double dx, double dy) {  // from the ground point, window points
        const double x = kPetCx + dx;
        const double y = kGroundY + dy;
        return x > box.minX() && x < box.maxX() && y > box.minY() && y < box.maxY();
    };
    struct Case {
        double dx;
        double dy;
        bool pet;
    };
    for (const Case& tc :
         {Case{0, 80, true}, Case{0.6 * 170, 80, false}, Case{0.49 * 170, 80, true},
          Case{-0.49 * 170, 80, true}, Case{0, -10, false}, Case{0, -5, true},
          Case{0, 1.05 * 170 + 14 - 1, true}, Case{0, 1.05 * 170 + 14 + 1, false}}) {
        EXPECT_EQ(takes(tc.dx, tc.dy), tc.pet) << tc.dx << "," << tc.dy;
    }
    // Neither the pointer nor a drag changes it.
    for (const Vec2 pointer : {Vec2{0, 0}, Vec2{f.app->pet().x, f.app->pet().y + 80}}) {
        f.desktop->pointerAt = pointer;
        f.run(0.1);
        f.app->pet().mode = Mode::drag;
        f.run(0.1);
        f.app->pet().setIdle();
        EXPECT_EQ(f.window->inputBox.x, box.x);
        EXPECT_EQ(f.window->inputBox.y, box.y);
        EXPECT_EQ(f.window->inputBox.w, box.w);
        EXPECT_EQ(f.window->inputBox.h, box.h);
    }
}

TEST(AppTick, WhereTheWindowManagerKeepsTheWindowElsewhereThePetGoesByIt) {
    AppFixture f(nuonuoChar());
    f.app->applicationDidFinishLaunching();
    Pet& pet = f.app->pet();
    const Vec2 home{pet.x, pet.y};  // (1130, 0)
    f.window->placed = Vec2{500, 300};
    // A drag moves the pet wherever the window may be.
    pet.mode = Mode::drag;
    f.run(1);
    EXPECT_EQ(pet.x, home.x);
    // Dropped somewhere new: for less than half a second an answer may still be on its way.
    pet.setIdle();
    pet.x = home.x - 100;
    f.run(0.4);
    EXPECT_EQ(pet.x, home.x - 100);
    f.run(0.2);
    EXPECT_EQ(pet.x, 500 + kPetCx);
    EXPECT_EQ(pet.y, 300 + kGroundY);
    EXPECT_EQ(f.window->asked.x, 500);
    EXPECT_EQ(f.window->asked.y, 300);
    // The eyes follow a pointer left of home but right of where the pet really is.
    f.desktop->pointerAt = {900, pet.y + 0.62 * 170};
    f.run(0.5);
    EXPECT_GT(pet.gazeX, 0.5);
}

// A pet past its welcome, launched: its events sound.
void launch(AppFixture& f) {
    f.settings->values[Settings::kWelcomeShown] = true;
    f.app->applicationDidFinishLaunching();
}

// How many times the reminder `cue` ("remindHour", "remindRest") has sounded.
std::size_t reminders(const AppFixture& f, const std::string& cue) {
    const std::vector<std::string> files = f.sound->files();
    return static_cast<std::size_t>(std::count(files.begin(), files.end(), "nn_" + cue));
}

TEST(AppReminders, HourlyOnceInMinuteZeroAndRestAfterFiftyActiveMinutes) {
    AppFixture f(nuonuoChar());
    launch(f);
    f.clock->setHourMinute(HourMinute{14, 0});
    f.run(1.1);
    EXPECT_EQ(f.app->pet().poseName, "remindHour");
    EXPECT_EQ(reminders(f, "remindHour"), 1u);
    f.run(5);  // the pose ends; still 14:00, and no second reminder in that hour
    EXPECT_EQ(f.app->pet().mode, Mode::idle);
    EXPECT_EQ(reminders(f, "remindHour"), 1u);

    // Fifty active minutes bring the rest reminder (once the pet is idle), and then no other
    // for as long again.
    AppFixture rest(nuonuoChar());
    launch(rest);
    rest.clock->setHourMinute(HourMinute{14, 10});
    int seconds = 0;
    for (; reminders(rest, "remindRest") == 0 && seconds < 3100; ++seconds)
        rest.run(1);
    EXPECT_GE(seconds, 3000) << "the rest reminder came before fifty active minutes";
    EXPECT_EQ(rest.app->pet().poseName, "remindRest");
    for (int more = 0; more < 2990; ++more)
        rest.run(1);
    EXPECT_EQ(reminders(rest, "remindRest"), 1u) << "the count did not start again";
}

TEST(AppReminders, WaitForAnIdlePetAndAPresentUser) {
    AppFixture f(nuonuoChar());
    launch(f);
    f.clock->setHourMinute(HourMinute{15, 0});
    f.app->pet().startPose("music", false);
    f.run(2);
    EXPECT_EQ(reminders(f, "remindHour"), 0u) << "reminded while the pet played";

    AppFixture away(nuonuoChar());
    launch(away);
    away.clock->setHourMinute(HourMinute{16, 0});
    away.desktop->idle = 400;
    away.run(2);
    EXPECT_EQ(reminders(away, "remindHour"), 0u) << "reminded an absent user";
    EXPECT_EQ(away.app->activeSeconds(), 0);
    away.desktop->idle = 1;
    away.run(1.1);
    EXPECT_EQ(reminders(away, "remindHour"), 1u) << "the user came back within the minute";

    AppFixture off(nuonuoChar());
    off.settings->values["remindOff"] = true;
    off.clock->setHourMinute(HourMinute{17, 0});
    off.run(3.1);
    EXPECT_EQ(off.app->pet().mode, Mode::idle);
    EXPECT_GT(off.app->activeSeconds(), 2.9);  // activity still counts
}

// A fullscreen window in front of the pet's monitor (a game, a film, a presentation) hides the
// pet: it holds where it was, makes no sound and gives no reminder until the window goes; a
// fullscreen window on another monitor, or the menu's switch, leaves it shown.
TEST(AppFullscreen, AFullscreenWindowOnThePetsMonitorHidesItUntilItGoes) {
    AppFixture f(nuonuoChar());
    f.desktop->screenList.push_back(
        {ScreenRect::of(1440, 0, 1920, 1080), ScreenRect::of(1440, 0, 1920, 1080)});
    launch(f);
    f.run(0.5);
    ASSERT_TRUE(f.window->shown);
    const Vec2 place{f.app->pet().x, f.app->pet().y};
    const std::size_t sounds = f.sound->played.size();

    f.desktop->fullscreen = ScreenRect::of(1440, 0, 1920, 1080);  // the other monitor
    f.run(0.5);
    EXPECT_TRUE(f.window->shown) << "a fullscreen window on another monitor";

    f.desktop->fullscreen = ScreenRect::of(0, 0, 1440, 900);
    f.clock->setHourMinute(HourMinute{15, 0});
    f.run(3);
    EXPECT_FALSE(f.window->shown);
    EXPECT_EQ(f.app->pet().x, place.x);
    EXPECT_EQ(f.app->pet().y, place.y);
    EXPECT_EQ(f.sound->played.size(), sounds) << "a sound while hidden";
    EXPECT_EQ(reminders(f, "remindHour"), 0u) << "reminded behind a fullscreen window";

    f.desktop->fullscreen.reset();
    f.run(1.2);
    EXPECT_TRUE(f.window->shown);
    EXPECT_EQ(reminders(f, "remindHour"), 1u) << "the reminder waited for the pet to be back";

    // Switched off (the menu's switch), the pet stays in front of a fullscreen window.
    f.app->perform(MenuAction::doFullscreenHide, "");
    f.desktop->fullscreen = ScreenRect::of(0, 0, 1440, 900);
    f.run(0.5);
    EXPECT_TRUE(f.window->shown);
}

// While the desktop asks for quiet (do not disturb) the pet plays and answers as ever, without
// a sound, and its reminders wait.
TEST(AppQuiet, DoNotDisturbHoldsTheSoundsAndTheReminders) {
    AppFixture f(nuonuoChar());
    launch(f);
    f.run(0.5);
    f.desktop->quiet = true;
    f.clock->setHourMinute(HourMinute{16, 0});
    f.app->pointer().mouseDown({f.app->pet().x, f.app->pet().y + 40});
    f.app->pointer().mouseUp(1);
    EXPECT_EQ(f.app->pet().mode, Mode::pose) << "the click is still answered";
    f.run(2);
    EXPECT_TRUE(f.sound->played.empty()) << "a sound while the desktop was quiet";
    EXPECT_EQ(reminders(f, "remindHour"), 0u);

    f.desktop->quiet = false;
    f.run(5);
    EXPECT_EQ(reminders(f, "remindHour"), 1u) << "the reminder waited for the quiet to end";
}

}  // namespace
}  // namespace pets
