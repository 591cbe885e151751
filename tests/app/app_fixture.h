#pragma once
// An AppDelegate on fakes: one 1440 × 900 screen, a clock that moves only when told (shared
// when given), a main queue that runs only when told, and the pet bus when given one.

#include <memory>

#include "app/app_delegate.h"
#include "tests/fakes/fake_autostart.h"
#include "tests/fakes/fake_clock.h"
#include "tests/fakes/fake_desktop.h"
#include "tests/fakes/fake_scheduler.h"
#include "tests/fakes/fake_settings.h"
#include "tests/fakes/fake_shell.h"
#include "tests/fakes/fake_sound_out.h"
#include "tests/unit/fake_random.h"

namespace pets::testing {

struct AppFixture {
    explicit AppFixture(Char c,
                        std::shared_ptr<FakeClock> sharedClock = std::make_shared<FakeClock>(),
                        std::shared_ptr<BusTransport> bus = nullptr, std::string bundleDir = {})
        : clock(std::move(sharedClock)),
          scheduler(std::make_shared<FakeScheduler>([time = clock] { return time->now(); })) {
        AppPlatform p{clock,
                      desktop,
                      settings,
                      sound,
                      workspace,
                      alerts,
                      window,
                      status,
                      random,
                      "/res",
                      [this](const Menu& m) { poppedUp.push_back(m); },
                      [this] { ++terminations; },
                      std::move(bus),
                      scheduler,
                      std::move(bundleDir),
                      autostart};
        app = std::make_unique<AppDelegate>(std::move(c), std::move(p));
    }

    // Runs `seconds` of 60 Hz ticks.
    void run(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) {
            clock->advance(1.0 / 60);
            app->tick();
        }
    }

    std::shared_ptr<FakeClock> clock;
    std::shared_ptr<FakeDesktop> desktop = std::make_shared<FakeDesktop>();
    std::shared_ptr<FakeSettings> settings = std::make_shared<FakeSettings>();
    std::shared_ptr<FakeSoundOut> sound = std::make_shared<FakeSoundOut>();
    std::shared_ptr<FakeWorkspace> workspace = std::make_shared<FakeWorkspace>();
    std::shared_ptr<FakeAlerts> alerts = std::make_shared<FakeAlerts>();
    std::shared_ptr<FakeWindow> window = std::make_shared<FakeWindow>();
    std::shared_ptr<FakeStatusItem> status = std::make_shared<FakeStatusItem>();
    std::shared_ptr<FakeRandom> random = std::make_shared<FakeRandom>();
    std::shared_ptr<FakeAutostart> autostart = std::make_shared<FakeAutostart>();
    std::shared_ptr<FakeScheduler> scheduler;
    std::vector<Menu> poppedUp;
    int terminations = 0;
    std::unique_ptr<AppDelegate> app;
};

}  // namespace pets::testing
