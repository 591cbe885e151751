#pragma once
// Two pet apps on fakes, joined by an in-memory bus and sharing one clock: 糯糯 (`a`) and
// 朵朵 (`b`) by default. Each has its own main queue; frames() runs both at 60 Hz, delivering
// the bus and the due tasks after every frame.

#include <memory>

#include "character/builtin_chars.h"
#include "fakes/fake_bus.h"
#include "tests/app/app_fixture.h"

namespace pets::testing {

// One pet app, launched (the welcome already seen), on a 1440 × 900 screen.
struct PairSide : AppFixture {
    PairSide(Char c, const std::shared_ptr<FakeClock>& sharedClock,
             std::shared_ptr<BusTransport> bus, std::string bundleDir = {})
        : AppFixture(std::move(c), sharedClock, std::move(bus), std::move(bundleDir)) {
        settings->values[Settings::kWelcomeShown] = true;
        app->applicationDidFinishLaunching();
    }

    Pet& pet() { return app->pet(); }
    // Sound files played since the last call.
    std::vector<std::string> takeSounds() {
        std::vector<std::string> files = sound->files();
        sound->played.clear();
        return files;
    }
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
