// The cost of one steady frame: Pet::step(), renderFrame() into a reused 340 × 380 point
// image and the search for its ink (what the window sends), per pose family and device pixel
// ratio, for both characters with their artwork. The counter "drawn" is the share of the
// frames the app's frame gate lets through. BM_Frame renders frames back to back;
// BM_FrameAfterSleep renders them as the app does, a few at a time after a sleep (batch:1 and
// sleep_ms:25 is one frame per wake-up at about 40 frames a second, its caches gone cold; batch:4
// after 100 ms and batch:8 after 200 ms, frames made ahead): each of its frames is timed on its
// own (manual time, the steady clock), so its time is a frame's wall time without the sleeps,
// and its CPU column counts the sleeps' system calls too. BM_Gate measures the gate itself: a
// step() and the gate's admit() per iteration, against the step alone (gate:0).
// Frames are rendered on a thread of Qt's global thread pool, where Qt 6.4's raster engine
// runs its large fills inline; --thread=worker renders on a plain thread and --thread=gui on
// the thread of the QGuiApplication, where it hands those fills to the pool and waits.
// Run: build/release/bench/render_bench --benchmark_repetitions=5
//          --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QThreadPool>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "character/builtin_chars.h"
#include "pet/pet.h"
#include "pet/random.h"
#include "render/art_store.h"
#include "render/frame_gate.h"
#include "render/frame_renderer.h"
#include "render/ink_bounds.h"

namespace pets {
namespace {

constexpr double kFrame = 1.0 / 60;
constexpr int kWarmUpFrames = 240;
// Frames timed by each BM_FrameAfterSleep (a whole number of every batch): about 4 s of
// sleeps each.
constexpr int kSleptFrames = 160;

using Drive = std::function<void(Pet&, long frame)>;

// Starts the next of `poses` whenever the pet is not playing one.
Drive cycle(std::vector<std::string> poses) {
    return [poses = std::move(poses)](Pet& pet, long frame) {
        if (pet.mode == Mode::pose) return;
        pet.startPose(poses[static_cast<std::size_t>(frame) % poses.size()], false);
    };
}

// One 60 Hz step of the family `drive`, the eyes following a moving gaze.
void stepPet(Pet& pet, const Drive& drive, long frame) {
    drive(pet, frame);
    const double f = static_cast<double>(frame);
    pet.gazeX = 0.6 * std::sin(f * 0.031);
    pet.gazeY = 0.4 * std::sin(f * 0.017);
    pet.step(kFrame);
}

// Renders a frame per iteration. With `batch` 0 the frames follow each other and the library
// times the loop; else `batch` frames are rendered back to back after each sleep of `sleepMs`
// milliseconds, and each frame's own wall time is the iteration's time.
void runFrames(benchmark::State& state, const Char& c, const Drive& drive, int batch = 0,
               int sleepMs = 0) {
    ArtStore store(std::string(PETS_BENCH_RESOURCES) + "/" + c.id);
    if (!store.art(c.front)) {
        state.SkipWithError("no artwork");
        return;
    }
    const double ratio = static_cast<double>(state.range(0));
    Pet pet(c, std::make_shared<StdRandom>(42));
    attachArtwork(pet, store);
    QImage image;
    FrameGate gate(&store);
    long frame = 0;
    long admitted = 0;
    // As the app makes a frame, with its ink found for the window's update; the gate only
    // counts the frames the app would draw.
    const auto next = [&] {
        stepPet(pet, drive, frame);
        if (gate.admit(pet, ratio)) ++admitted;
        renderFrame(image, pet, store, ratio);
        const QRect inked = inkBounds(image);
        benchmark::DoNotOptimize(inked);
        ++frame;
    };
    for (int i = 0; i < kWarmUpFrames; ++i)
        next();
    const std::size_t slices = store.sliceCount();
    const uchar* bits = image.constBits();
    const long framesBefore = frame;
    const long admittedBefore = admitted;
    if (batch == 0) {
        for (auto _ : state) {
            next();
            benchmark::DoNotOptimize(image.constBits());
        }
    } else {
        long rendered = 0;
        for (auto _ : state) {
            if (rendered++ % batch == 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(sleepMs));
            const auto start = std::chrono::steady_clock::now();
            next();
            benchmark::DoNotOptimize(image.constBits());
            const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
            state.SetIterationTime(took.count());
        }
    }
    // Both stay 0 in a steady animation: no new slices, no new frame image.
    state.counters["new_slices"] = static_cast<double>(store.sliceCount() - slices);
    state.counters["new_images"] = image.constBits() == bits ? 0 : 1;
    // The share of these frames the app's frame gate would draw.
    state.counters["drawn"] = static_cast<double>(admitted - admittedBefore) /
                              static_cast<double>(std::max(frame - framesBefore, 1L));
}

void runGate(benchmark::State& state, const Char& c, const Drive& drive) {
    ArtStore store(std::string(PETS_BENCH_RESOURCES) + "/" + c.id);
    if (!store.art(c.front)) {
        state.SkipWithError("no artwork");
        return;
    }
    const double ratio = static_cast<double>(state.range(0));
    const bool gated = state.range(1) != 0;
    Pet pet(c, std::make_shared<StdRandom>(42));
    attachArtwork(pet, store);
    FrameGate gate(&store);
    long frame = 0;
    long admitted = 0;
    const auto next = [&] {
        stepPet(pet, drive, frame++);
        if (gated && gate.admit(pet, ratio)) ++admitted;
    };
    for (int i = 0; i < kWarmUpFrames; ++i)
        next();
    const long framesBefore = frame;
    const long admittedBefore = admitted;
    for (auto _ : state)
        next();
    state.counters["drawn"] = static_cast<double>(admitted - admittedBefore) /
                              static_cast<double>(std::max(frame - framesBefore, 1L));
}

const Drive kIdle = [](Pet&, long) {};
const Drive kWalk = [](Pet& pet, long) {
    if (pet.mode != Mode::walk) pet.startWalk(pet.x > 1000 ? -1 : 1, 3.5);
};
const Drive kTyping = [](Pet& pet, long frame) {
    if (frame % 8 == 0) pet.keystroke();
};
const Drive kSleep = [](Pet& pet, long) {
    if (pet.mode != Mode::sleep) pet.autoSleep();
};
const Drive kProps =
    cycle({"eat", "ball", "hug", "blanket", "bubble", "butterfly", "kiss", "confetti"});
const Drive kEffects =
    cycle({"love", "sing", "music", "surprise", "think", "remindHour", "halo", "zap"});

void registerAll() {
    const std::pair<const char*, Drive> families[] = {
        {"idle", kIdle},   {"walk", kWalk},   {"typing", kTyping},
        {"sleep", kSleep}, {"props", kProps}, {"effects", kEffects},
    };
    for (const Char& c : {nuonuoChar(), duoduoChar()}) {
        for (const auto& [family, drive] : families) {
            benchmark::RegisterBenchmark(
                ("BM_Frame/" + c.id + "/" + family).c_str(),
                [c, drive = drive](benchmark::State& state) { runFrames(state, c, drive); })
                ->ArgName("ratio")
                ->Arg(1)
                ->Arg(2)
                ->Unit(benchmark::kMicrosecond);
        }
        for (const auto& [family, drive] : families) {
            benchmark::RegisterBenchmark(("BM_FrameAfterSleep/" + c.id + "/" + family).c_str(),
                                         [c, drive = drive](benchmark::State& state) {
                                             runFrames(state, c, drive,
                                                       static_cast<int>(state.range(1)),
                                                       static_cast<int>(state.range(2)));
                                         })
                ->ArgNames({"ratio", "batch", "sleep_ms"})
                ->Args({1, 1, 25})
                ->Args({1, 4, 100})
                ->Args({1, 8, 200})
                ->Args({2, 1, 25})
                ->Args({2, 4, 100})
                ->Args({2, 8, 200})
                ->Iterations(kSleptFrames)
                ->UseManualTime()
                ->Unit(benchmark::kMicrosecond);
        }
        for (const auto& [family, drive] : families) {
            benchmark::RegisterBenchmark(
                ("BM_Gate/" + c.id + "/" + family).c_str(),
                [c, drive = drive](benchmark::State& state) { runGate(state, c, drive); })
                ->ArgNames({"ratio", "gate"})
                ->ArgsProduct({{1, 2}, {0, 1}});
        }
    }
}

}  // namespace
}  // namespace pets

int main(int argc, char** argv) {
    std::string thread = "pool";
    std::vector<char*> args;
    for (int i = 0; i < argc; ++i) {
        if (std::strncmp(argv[i], "--thread=", 9) == 0) {
            thread = argv[i] + 9;
        } else {
            args.push_back(argv[i]);
        }
    }
    if (thread != "pool" && thread != "worker" && thread != "gui") {
        std::fprintf(stderr, "render_bench: --thread is pool, worker or gui\n");
        return 1;
    }
    int count = static_cast<int>(args.size());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(count, args.data());
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
    pets::registerAll();
    const auto run = [] { benchmark::RunSpecifiedBenchmarks(); };
    if (thread == "pool") {
        QThreadPool::globalInstance()->start(run);
        QThreadPool::globalInstance()->waitForDone();
    } else if (thread == "worker") {
        std::thread(run).join();
    } else {
        run();
    }
    benchmark::Shutdown();
    return 0;
}
