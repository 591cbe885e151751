// The core's cost per frame: one step() and one motion() at 60 Hz, in each mode and over a
// mix of them. Run: build/release/bench/core_bench
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

#include "character/the_char.h"
#include "pet/pet.h"

namespace pets {
namespace {

constexpr double kFrame = 1.0 / 60;

void runFrames(benchmark::State& state, const std::function<void(Pet&, long)>& drive) {
    Pet pet(theChar(), std::make_shared<StdRandom>(42));
    long frame = 0;
    for (auto _ : state) {
        drive(pet, frame++);
        pet.step(kFrame);
        pet.events.clear();
        Motion m = pet.motion();
        benchmark::DoNotOptimize(m);
    }
}

// The copy of a pet that the controller's look-ahead makes every tick.
void BM_CopyForLookAhead(benchmark::State& state) {
    Pet pet(theChar(), std::make_shared<StdRandom>(42));
    Pet copy = pet;
    for (auto _ : state) {
        copy = pet;
        benchmark::DoNotOptimize(copy);
    }
}

void BM_Idle(benchmark::State& state) {
    runFrames(state, [](Pet&, long) {});
}

void BM_Walk(benchmark::State& state) {
    runFrames(state, [](Pet& pet, long) {
        if (pet.mode != Mode::walk) pet.startWalk(pet.x > 1000 ? -1 : 1, 3.5);
    });
}

void BM_Poses(benchmark::State& state) {
    runFrames(state, [](Pet& pet, long frame) {
        if (pet.mode == Mode::pose) return;
        const auto& poses = pet.c().poses;
        pet.startPose(poses[static_cast<std::size_t>(frame) % poses.size()].key, false);
    });
}

void BM_Typing(benchmark::State& state) {
    runFrames(state, [](Pet& pet, long frame) {
        // Every 8th frame at 60 Hz is 7.5 keystrokes a second.
        if (frame % 8 == 0) pet.keystroke();
    });
}

void BM_Sleep(benchmark::State& state) {
    runFrames(state, [](Pet& pet, long) {
        if (pet.mode != Mode::sleep) pet.autoSleep();
    });
}

// A minute of each: idle, a stroll, typing, a pose, sleep; then again.
void BM_Mix(benchmark::State& state) {
    runFrames(state, [](Pet& pet, long frame) {
        // 3600 frames are a minute at 60 Hz: frame 7300 gives phase 2, typing, and frame 18000 is
        // back at 0. A run shorter than 3600 iterations measures only idling.
        const long phase = (frame / 3600) % 5;
        const bool starts = frame % 3600 == 0;
        if (phase == 1 && starts) pet.startWalk(1, 60);
        if (phase == 2 && frame % 8 == 0) pet.keystroke();
        // Not tied to `starts`, so the dance begins again whenever it ends within its minute.
        if (phase == 3 && pet.mode != Mode::pose) pet.startPose("dance", false);
        if (phase == 4 && starts) pet.autoSleep();
        if (phase == 0 && starts) pet.setIdle();
    });
}

BENCHMARK(BM_CopyForLookAhead);
BENCHMARK(BM_Idle);
BENCHMARK(BM_Walk);
BENCHMARK(BM_Poses);
BENCHMARK(BM_Typing);
BENCHMARK(BM_Sleep);
BENCHMARK(BM_Mix);

}  // namespace
}  // namespace pets
