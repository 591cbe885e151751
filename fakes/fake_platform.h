#pragma once
// The controller's platform on fakes: one 1440 × 900 screen, a clock that moves only when told
// (shared when given), a main queue that runs only when told, sounds, menus and terminations
// recorded. Keeps the fakes for the caller to drive and read; wire() hands them to a
// controller. Not copied or moved once wired: the menu and terminate callbacks point into it.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/app_delegate.h"
#include "fakes/fake_autostart.h"
#include "fakes/fake_clock.h"
#include "fakes/fake_desktop.h"
#include "fakes/fake_scheduler.h"
#include "fakes/fake_settings.h"
#include "fakes/fake_shell.h"
#include "fakes/fake_sound_out.h"

namespace pets::testing {

struct FakePlatform {
    explicit FakePlatform(std::shared_ptr<FakeClock> sharedClock = std::make_shared<FakeClock>())
        : clock(std::move(sharedClock)),
          scheduler(std::make_shared<FakeScheduler>([time = clock] { return time->now(); })) {}
    FakePlatform(const FakePlatform&) = delete;
    FakePlatform& operator=(const FakePlatform&) = delete;

    // The platform of a controller on these fakes, with `random`, the pet bus `bus` (none
    // when null) and the app's own bundle directory `bundleDir` (unknown when empty).
    AppPlatform wire(std::shared_ptr<Random> random, std::shared_ptr<BusTransport> bus = nullptr,
                     std::string bundleDir = {}) {
        return AppPlatform{
            .clock = clock,
            .desktop = desktop,
            .settings = settings,
            .sound = sound,
            .workspace = workspace,
            .alerts = alerts,
            .window = window,
            .status = status,
            .random = std::move(random),
            .resourceDir = "/res",
            .popUpMenu = [this](const Menu& m, const MenuCommand&) { poppedUp.push_back(m); },
            .terminate = [this] { ++terminations; },
            .bus = std::move(bus),
            .scheduler = scheduler,
            .bundleDir = std::move(bundleDir),
            .autostart = autostart,
        };
    }

    std::shared_ptr<FakeClock> clock;
    std::shared_ptr<FakeDesktop> desktop = std::make_shared<FakeDesktop>();
    std::shared_ptr<FakeSettings> settings = std::make_shared<FakeSettings>();
    std::shared_ptr<FakeSoundOut> sound = std::make_shared<FakeSoundOut>();
    std::shared_ptr<FakeWorkspace> workspace = std::make_shared<FakeWorkspace>();
    std::shared_ptr<FakeAlerts> alerts = std::make_shared<FakeAlerts>();
    std::shared_ptr<FakeWindow> window = std::make_shared<FakeWindow>();
    std::shared_ptr<FakeStatusItem> status = std::make_shared<FakeStatusItem>();
    std::shared_ptr<FakeAutostart> autostart = std::make_shared<FakeAutostart>();
    std::shared_ptr<FakeScheduler> scheduler;
    std::vector<Menu> poppedUp;
    int terminations = 0;
};

}  // namespace pets::testing
