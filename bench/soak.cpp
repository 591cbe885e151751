// A simulated day of one pet: 60 frames a second of the controller on fakes, with a user who
// moves the pointer, types in bursts, clicks, drags, uses the menu and goes away for a while,
// a partner on the bus who comes and goes, reports its place, has moods and starts joint
// actions, and the renderer drawing a sample of the frames. Checks the pet's invariants on every
// frame and prints frames, wall time, memory and cache sizes at the first hour, every six hours and
// at the end.
//
//   build/release/bench/soak [hours]     (24 by default)
#include <QGuiApplication>
#include <QImage>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <string>

#include "app/app_delegate.h"
#include "character/the_char.h"
#include "fakes/fake_bus.h"
#include "fakes/fake_platform.h"
#include "fakes/invariants.h"
#include "render/art_store.h"
#include "render/frame_renderer.h"

namespace pets {
namespace {

constexpr double kFrame = 1.0 / 60;
constexpr long kFramesPerHour = 3600L * 60;
constexpr long kRenderEvery = 600;  // one frame in ten seconds

// Kilobytes of the process's resident memory ("VmRSS") or its peak ("VmHWM").
long memoryKb(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind(field + ":", 0) == 0) return std::atol(line.c_str() + field.size() + 1);
    }
    return -1;
}

// A user at the desk: mostly small pointer moves, bursts of typing, now and then a click, a
// drag or a menu command, and every few hours a long break.
class SimulatedUser {
  public:
    SimulatedUser(AppDelegate& app, testing::FakeDesktop& desktop, std::uint64_t seed)
        : app_(app), desktop_(desktop), rng_(seed) {}

    void frame() {
        desktop_.idle += kFrame;
        desktop_.keyDown += kFrame;
        if (awayFor_ > 0) {
            awayFor_ -= kFrame;
            return;
        }
        if (chance(1.0 / (3 * 3600 * 60))) awayFor_ = uniform(300, 1800);
        if (chance(0.2)) movePointer();
        if (chance(1.0 / 600)) typingLeft_ = uniform(1, 20);
        if (typingLeft_ > 0) {
            typingLeft_ -= kFrame;
            if (chance(0.15)) press();
        }
        if (chance(1.0 / 3000)) click();
        if (chance(1.0 / 20000)) drag();
        if (chance(1.0 / 40000)) menuCommand();
    }

  private:
    bool chance(double p) { return std::uniform_real_distribution<double>(0, 1)(rng_) < p; }
    double uniform(double lo, double hi) {
        return std::uniform_real_distribution<double>(lo, hi)(rng_);
    }
    void input() { desktop_.idle = 0; }
    void press() {
        desktop_.keyDown = 0.001;
        input();
    }
    void movePointer() {
        Vec2& p = desktop_.pointerAt;
        p.x = std::clamp(p.x + uniform(-30, 30), 0.0, 1440.0);
        p.y = std::clamp(p.y + uniform(-30, 30), 0.0, 900.0);
        input();
    }
    void click() {
        const Vec2 at{app_.pet().x, app_.pet().y + 80};
        app_.pointer().mouseDown(at);
        app_.pointer().mouseUp(chance(0.2) ? 2 : 1);
        input();
    }
    void drag() {
        Vec2 at{app_.pet().x, app_.pet().y + 80};
        app_.pointer().mouseDown(at);
        for (int i = 0; i < 20; ++i) {
            at = {at.x + uniform(-40, 40), at.y + uniform(-20, 20)};
            app_.pointer().mouseDragged(at, {5, 2});
        }
        app_.pointer().mouseUp(1);
        input();
    }
    void menuCommand() {
        const MenuAction actions[] = {
            MenuAction::doPose,  MenuAction::doWalk,   MenuAction::doSleep,    MenuAction::doHome,
            MenuAction::doVoice, MenuAction::doRemind, MenuAction::doAutoSleep};
        const MenuAction action = actions[std::uniform_int_distribution<int>(0, 6)(rng_)];
        const auto& poses = app_.c.poses;
        app_.perform(
            action,
            poses[std::uniform_int_distribution<std::size_t>(0, poses.size() - 1)(rng_)].key);
        input();
    }

    AppDelegate& app_;
    testing::FakeDesktop& desktop_;
    std::mt19937_64 rng_;
    double awayFor_ = 0;
    double typingLeft_ = 0;
};

double megabytes(long kb) {
    return static_cast<double>(kb) / 1024.0;
}

// The partner app as the bus shows it: present for stretches of time, reporting its place
// about every 0.8 s, now and then an event or a joint action, and a "bye" when it leaves.
class SimulatedPartner {
  public:
    SimulatedPartner(testing::InMemoryBus& bus, const Char& me, std::uint64_t seed)
        : bus_(bus), me_(me.id), partner_(me.partnerID.value_or("")), rng_(seed) {}

    void frame() {
        if (!present_) {
            if (chance(1.0 / (20 * 60 * 60))) present_ = true;
            return;
        }
        if (chance(1.0 / (40 * 60 * 60))) {
            present_ = false;
            send({{"type", std::string("bye")}});
            return;
        }
        x_ = std::clamp(x_ + uniform(-2, 2), 100.0, 1340.0);
        if (++sinceState_ >= 48) {
            sinceState_ = 0;
            send({{"type", std::string("state")}, {"x", x_}, {"y", 80.0}, {"sleep", chance(0.05)}});
        }
        if (chance(1.0 / 1800)) send({{"type", std::string("evt")}, {"name", pick(kEvents)}});
        if (chance(1.0 / 5400))
            send({{"type", std::string("cmd")}, {"cmd", pick(kCommands)}, {"x", x_}});
    }

  private:
    static constexpr const char* kEvents[] = {"annoyed", "love", "sleep", "wake",
                                              "hop",     "sing", "scared"};
    static constexpr const char* kCommands[] = {"greet",     "dance", "music", "teased",
                                                "reconcile", "call",  "walkTo"};

    template <std::size_t N>
    std::string pick(const char* const (&names)[N]) {
        return names[std::uniform_int_distribution<std::size_t>(0, N - 1)(rng_)];
    }
    bool chance(double p) { return std::uniform_real_distribution<double>(0, 1)(rng_) < p; }
    double uniform(double lo, double hi) {
        return std::uniform_real_distribution<double>(lo, hi)(rng_);
    }
    void send(BusMessage m) {
        m["from"] = partner_;
        m["to"] = me_;
        bus_.inject(m);
    }

    testing::InMemoryBus& bus_;
    std::string me_;
    std::string partner_;
    std::mt19937_64 rng_;
    bool present_ = true;
    double x_ = 900;
    int sinceState_ = 0;
};

struct Checkpoint {
    double wallSeconds;
    long rssKb;
    long peakKb;
    std::size_t images;
    std::size_t slices;
};

void print(const char* when, long frames, const Checkpoint& c) {
    std::printf(
        "%-6s frames %9ld  wall %7.1f s  memory now %6.1f MB, peak %6.1f MB  images %zu  slices "
        "%zu\n",
        when, frames, c.wallSeconds, megabytes(c.rssKb), megabytes(c.peakKb), c.images, c.slices);
}

}  // namespace
}  // namespace pets

int main(int argc, char** argv) {
    using namespace pets;
    const double hours = argc > 1 ? std::atof(argv[1]) : 24;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication qt(argc, argv);

    testing::FakePlatform fakes;
    testing::InMemoryBus bus;
    fakes.settings->values[Settings::kWelcomeShown] = true;
    AppDelegate app(theChar(), fakes.wire(std::make_shared<StdRandom>(20261218), bus.endpoint()));
    ArtStore store(std::string(PETS_SOAK_RESOURCES));
    attachArtwork(app.pet(), store);
    app.applicationDidFinishLaunching();
    SimulatedUser user(app, *fakes.desktop, 7);
    SimulatedPartner partner(bus, app.c, 11);
    QImage frame;

    const auto start = std::chrono::steady_clock::now();
    auto checkpoint = [&] {
        const double wall =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        return Checkpoint{wall, memoryKb("VmRSS"), memoryKb("VmHWM"), store.imageCount(),
                          store.sliceCount()};
    };
    const long total = static_cast<long>(hours * kFramesPerHour);
    Checkpoint firstHour{};
    long sent = 0;      // bus messages from the pet
    long received = 0;  // bus messages from the partner
    for (long f = 1; f <= total; ++f) {
        user.frame();
        partner.frame();
        fakes.clock->advance(kFrame);
        app.tick();
        bus.deliver();
        for (const BusMessage& m : bus.log())
            ++(textAt(m, "from") == app.c.id ? sent : received);
        bus.clearLog();         // the fake keeps every message for tests; a day of them is not ours
        fakes.sound->forget();  // the fakes keep what played for tests; a day of it is not ours
        fakes.scheduler->runDue();
        testing::checkPet(app.pet());
        if (f % kRenderEvery == 0) renderFrame(frame, app.pet(), store, 1);
        if (f == kFramesPerHour) {
            firstHour = checkpoint();
            print("1 h", f, firstHour);
        } else if (f % (6 * kFramesPerHour) == 0 && f != total) {
            print((std::to_string(f / kFramesPerHour) + " h").c_str(), f, checkpoint());
        }
    }
    const Checkpoint end = checkpoint();
    print("end", total, end);
    if (total > kFramesPerHour) {
        std::printf("after the first hour: memory %+.1f MB, images %+ld, slices %+ld\n",
                    megabytes(end.rssKb - firstHour.rssKb),
                    static_cast<long>(end.images) - static_cast<long>(firstHour.images),
                    static_cast<long>(end.slices) - static_cast<long>(firstHour.slices));
    }
    std::printf("bus: %ld messages from the partner, %ld from the pet\n", received, sent);
    std::printf("invariants held on every frame\n");
    return 0;
}
