#pragma once
// An AppDelegate on fakes: one 1440 × 900 screen, a clock that moves only when told.

#include <memory>

#include "app/app_delegate.h"
#include "tests/fakes/fake_clock.h"
#include "tests/fakes/fake_desktop.h"
#include "tests/fakes/fake_settings.h"
#include "tests/fakes/fake_shell.h"
#include "tests/fakes/fake_sound_out.h"
#include "tests/unit/fake_random.h"

namespace pets::testing {

struct AppFixture {
    explicit AppFixture(Char c) {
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
                      [this] { ++terminations; }};
        app = std::make_unique<AppDelegate>(std::move(c), std::move(p));
    }

    // Runs `seconds` of 60 Hz ticks.
    void run(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) {
            clock->advance(1.0 / 60);
            app->tick();
        }
    }

    std::shared_ptr<FakeClock> clock = std::make_shared<FakeClock>();
    std::shared_ptr<FakeDesktop> desktop = std::make_shared<FakeDesktop>();
    std::shared_ptr<FakeSettings> settings = std::make_shared<FakeSettings>();
    std::shared_ptr<FakeSoundOut> sound = std::make_shared<FakeSoundOut>();
    std::shared_ptr<FakeWorkspace> workspace = std::make_shared<FakeWorkspace>();
    std::shared_ptr<FakeAlerts> alerts = std::make_shared<FakeAlerts>();
    std::shared_ptr<FakeWindow> window = std::make_shared<FakeWindow>();
    std::shared_ptr<FakeStatusItem> status = std::make_shared<FakeStatusItem>();
    std::shared_ptr<FakeRandom> random = std::make_shared<FakeRandom>();
    std::vector<Menu> poppedUp;
    int terminations = 0;
    std::unique_ptr<AppDelegate> app;
};

}  // namespace pets::testing
