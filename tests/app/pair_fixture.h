#pragma once
// Two pet apps on fakes, joined by an in-memory bus and sharing one clock: 糯糯 (`a`) and
// 朵朵 (`b`) by default. Each has its own main queue; frames() runs both at 60 Hz, delivering
// the bus and the due tasks after every frame.

#include <memory>

#include "app/app_delegate.h"
#include "character/builtin_chars.h"
#include "tests/fakes/fake_bus.h"
#include "tests/fakes/fake_clock.h"
#include "tests/fakes/fake_desktop.h"
#include "tests/fakes/fake_scheduler.h"
#include "tests/fakes/fake_settings.h"
#include "tests/fakes/fake_shell.h"
#include "tests/fakes/fake_sound_out.h"
#include "tests/unit/fake_random.h"

namespace pets::testing {

// One pet app, launched (the welcome already seen), on a 1440 × 900 screen.
struct PairSide {
    PairSide(Char c, const std::shared_ptr<FakeClock>& clock, std::shared_ptr<BusTransport> bus,
             std::string bundleDir = {})
        : scheduler(std::make_shared<FakeScheduler>([clock] { return clock->now(); })) {
        settings->values["welcomeShown.v1"] = true;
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
                      [](const Menu&) {},
                      [] {},
                      std::move(bus),
                      scheduler,
                      std::move(bundleDir)};
        app = std::make_unique<AppDelegate>(std::move(c), std::move(p));
        app->applicationDidFinishLaunching();
    }

    Pet& pet() { return app->pet; }
    // Sound files played since the last call.
    std::vector<std::string> takeSounds() {
        std::vector<std::string> files = sound->files();
        sound->played.clear();
        return files;
    }

    std::shared_ptr<FakeDesktop> desktop = std::make_shared<FakeDesktop>();
    std::shared_ptr<FakeSettings> settings = std::make_shared<FakeSettings>();
    std::shared_ptr<FakeSoundOut> sound = std::make_shared<FakeSoundOut>();
    std::shared_ptr<FakeWorkspace> workspace = std::make_shared<FakeWorkspace>();
    std::shared_ptr<FakeAlerts> alerts = std::make_shared<FakeAlerts>();
    std::shared_ptr<FakeWindow> window = std::make_shared<FakeWindow>();
    std::shared_ptr<FakeStatusItem> status = std::make_shared<FakeStatusItem>();
    std::shared_ptr<FakeRandom> random = std::make_shared<FakeRandom>();
    std::shared_ptr<FakeScheduler> scheduler;
    std::unique_ptr<AppDelegate> app;
};

// Both apps, standing 600 points apart (a at 400, b at 1000, on the ground at y 80), after one
// second of frames: each has seen the other, the menus are up to date, the sounds cleared.
struct PairFixture {
    explicit PairFixture(Char ca = nuonuoChar(), Char cb = duoduoChar())
        : a(std::move(ca), clock, bus.endpoint()), b(std::move(cb), clock, bus.endpoint()) {
        place(400, 1000);
        frames(1);
        a.takeSounds();
        b.takeSounds();
        bus.clearLog();
    }

    void place(double ax, double bx, double y = 80) {
        a.pet().x = ax;
        b.pet().x = bx;
        a.pet().y = b.pet().y = y;
    }
    // Delivers the bus and runs the due tasks, without time passing.
    void settle() {
        for (int i = 0; i < 3; ++i) {
            bus.deliver();
            a.scheduler->runDue();
            b.scheduler->runDue();
        }
    }
    // `seconds` of 60 Hz frames for both apps (for `a` alone once `bHangs` is set).
    void frames(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) {
            clock->advance(1.0 / 60);
            a.app->tick();
            if (!bHangs) b.app->tick();
            settle();
        }
    }
    // The "cmd" messages posted since the log was last cleared, as "from:cmd".
    std::vector<std::string> commands() const {
        std::vector<std::string> out;
        for (const BusMessage& m : bus.log()) {
            if (textAt(m, "type") == "cmd") {
                out.push_back(textAt(m, "from").value_or("") + ":" + textAt(m, "cmd").value_or(""));
            }
        }
        return out;
    }

    std::shared_ptr<FakeClock> clock = std::make_shared<FakeClock>();
    InMemoryBus bus;
    PairSide a;
    PairSide b;
    bool bHangs = false;
};

}  // namespace pets::testing
