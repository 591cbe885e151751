#pragma once
// An AppDelegate on the fake platform (fakes/fake_platform.h) with a predictable Random: one
// 1440 × 900 screen, a clock that moves only when told (shared when given), a main queue that
// runs only when told, and the pet bus when given one.

#include <memory>

#include "app/app_delegate.h"
#include "fakes/fake_platform.h"
#include "fakes/fake_random.h"

namespace pets::testing {

struct AppFixture : FakePlatform {
    explicit AppFixture(Char c,
                        std::shared_ptr<FakeClock> sharedClock = std::make_shared<FakeClock>(),
                        std::shared_ptr<BusTransport> bus = nullptr, std::string bundleDir = {})
        : FakePlatform(std::move(sharedClock)),
          app(std::make_unique<AppDelegate>(std::move(c),
                                            wire(random, std::move(bus), std::move(bundleDir)))) {}

    // Runs `seconds` of 60 Hz ticks.
    void run(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) {
            clock->advance(1.0 / 60);
            app->tick();
        }
    }

    std::shared_ptr<FakeRandom> random = std::make_shared<FakeRandom>();
    std::unique_ptr<AppDelegate> app;
};

}  // namespace pets::testing
