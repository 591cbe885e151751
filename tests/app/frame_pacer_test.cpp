#include "app/frame_pacer.h"

#include <gtest/gtest.h>

namespace pets {
namespace {

constexpr double kPeriod = 1.0 / 60;

struct PacerCase {
    const char* what;
    double now;    // in periods after the origin
    double delay;  // expected, in periods
};

TEST(FramePacer, WaitsForTheNextDeadlineOfTheGrid) {
    const PacerCase cases[] = {
        {"on time", 3, 1},
        {"a little late", 3.2, 0.8},
        {"a little early", 2.9, 1.1},
        {"late by almost half a frame", 3.45, 0.55},
        {"late by more than half a frame skips it", 3.6, 1.4},
        {"late by whole frames skips them", 7.25, 0.75},
        {"at the start", 0, 1},
    };
    const double origin = 1000.5;
    const FramePacer pacer(origin, kPeriod);
    for (const PacerCase& c : cases) {
        EXPECT_NEAR(pacer.delayAfter(origin + c.now * kPeriod), c.delay * kPeriod, 1e-9) << c.what;
    }
}

// Timers fire late by a jitter of their own; the deadlines stay on the grid, so the frames
// of a long run keep the rate exactly.
TEST(FramePacer, LateWakeUpsDoNotDrift) {
    const double origin = 5;
    const FramePacer pacer(origin, kPeriod);
    double now = origin;
    const int frames = 6000;
    for (int i = 0; i < frames; ++i) {
        now += pacer.delayAfter(now);
        now += 0.0009 * ((i * 7) % 10) / 9;  // 0 to 0.9 ms late
    }
    EXPECT_NEAR(now - origin, frames * kPeriod, 0.001);
}

}  // namespace
}  // namespace pets
