// Fuzz target: any sequence of frames, pointer gestures, key presses, idle times, clock jumps,
// screen changes and menu commands on one controller with fakes keeps the pet sane.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/standing_area.h"
#include "character/builtin_chars.h"
#include "fakes/invariants.h"
#include "tests/app/app_fixture.h"
#include "tests/fuzz/fuzz_input.h"

namespace pets::fuzz {
namespace {

const MenuAction kActions[] = {
    MenuAction::openAccount, MenuAction::doPose,   MenuAction::doWalk,  MenuAction::doVoice,
    MenuAction::doAutoSleep, MenuAction::doRemind, MenuAction::doSleep, MenuAction::doHome};

// Gives zero, one or two screens. An empty list is wanted too: it is a desktop with no monitor at
// all.
std::vector<Screen> screensFrom(FuzzInput& in) {
    std::vector<Screen> screens;
    for (int i = in.choice(3); i > 0; --i) {
        const ScreenRect frame = ScreenRect::of(in.range(-4000, 4000), in.range(-2000, 2000),
                                                in.range(1, 4000), in.range(1, 3000));
        // y grows upwards, so a panel at the bottom raises the usable area's origin and shortens
        // it. A frame at y 0 with height 800 and a panel of 100 leaves y 100 and height 700.
        const double panel = in.choice(2) ? in.range(0, frame.h / 4) : 0;  // at the bottom
        screens.push_back(
            {frame, ScreenRect::of(frame.x, frame.y + panel, frame.w, frame.h - panel)});
    }
    return screens;
}

// Does one operation drawn from the input. The cases do not depend on each other, so a drag or a
// release can come without a press, and a second press before any release.
void step(testing::AppFixture& f, FuzzInput& in) {
    AppDelegate& app = *f.app;
    switch (in.choice(12)) {
        case 0:
            f.clock->advance(in.range(0, 0.2));
            app.tick();
            break;
        case 1:
            // The range runs through zero, so the clock can go backwards between two frames as
            // well as leap ahead.
            f.clock->advance(in.range(-7200, 7200));
            app.tick();
            break;  // the clock was set
        case 2:
            f.desktop->pointerAt = {in.range(-5000, 5000), in.range(-3000, 3000)};
            break;
        case 3:
            // The press lands wherever case 2 last put the pointer, while a drag below brings a
            // position of its own.
            app.pointer().mouseDown(f.desktop->pointerAt);
            break;
        case 4:
            app.pointer().mouseDragged({in.range(-5000, 5000), in.range(-3000, 3000)},
                                       {in.range(-200, 200), in.range(-200, 200)});
            break;
        case 5:
            app.pointer().mouseUp(1 + in.choice(3));
            break;
        case 6:
            app.pointer().rightMouseDown();
            break;
        case 7:
            f.desktop->keyDown = in.range(0, 2);
            break;
        case 8:
            f.desktop->idle = in.range(0, 1000);
            break;
        case 9: {
            const MenuAction action = kActions[in.choice(static_cast<int>(std::size(kActions)))];
            const auto& poses = app.c.poses;
            // The value is a pose key whatever the action is, so most actions get one that is not
            // meant for them. choice() takes a remainder by its count, so the character must have
            // at least one pose.
            std::string value =
                poses[static_cast<std::size_t>(in.choice(static_cast<int>(poses.size())))].key;
            // One remainder in four swaps the key for a single raw byte. The string has length 1
            // even when that byte is zero.
            if (in.choice(4) == 0) value = std::string(1, static_cast<char>(in.byte()));
            app.perform(action, value);
            break;
        }
        case 10:
            app.pet().startWalkTo(in.range(-5000, 5000));
            break;
        case 11:
            f.desktop->screenList = screensFrom(in);
            break;
    }
}

}  // namespace
}  // namespace pets::fuzz

// The first byte picks the character, an even one nuonuo and an odd one duoduo; the rest drive
// step(). An empty input still launches the app and then ends.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace pets;
    fuzz::FuzzInput in(data, size);
    testing::AppFixture f(in.choice(2) == 0 ? nuonuoChar() : duoduoChar());
    // Set before the launch below, so that the app starts with the welcome already marked as
    // shown.
    f.settings->values[Settings::kWelcomeShown] = true;
    f.app->applicationDidFinishLaunching();
    while (in.more()) {
        fuzz::step(f, in);
        testing::checkPet(f.app->pet());
        testing::requireFinite(f.window->asked.x, "window x is not finite");
        testing::requireFinite(f.window->asked.y, "window y is not finite");
        // After a frame the pet stands on a monitor, whatever came before.
        f.run(1.0 / 60);
        // Read after the frame, because step() may just have replaced the list and the pet needs
        // that frame to move onto the new screens.
        const std::vector<Screen>& screens = f.desktop->screenList;
        const Vec2 at{f.app->pet().x, f.app->pet().y};
        // With no screens there is no place to stand, so the position is only required to be
        // finite.
        if (!screens.empty()) {
            // The comparison is exact on purpose: a point that is already allowed has to come back
            // unchanged, so any difference means the pet was off the standing area.
            const Vec2 on = nearestStandingPoint(screens, at, f.app->c.heightPt);
            testing::require(on.x == at.x && on.y == at.y, "the pet stands where no monitor is");
        }
    }
    return 0;
}
