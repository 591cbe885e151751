// Waiting between the frames drawn: a pet whose ticks wait as long as tick() allows does
// exactly what a pet ticked 60 times a second does, frame by frame, with the real frame gate
// deciding which frames are drawn and a seeded random making the choices.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "character/builtin_chars.h"
#include "fakes/fake_bus.h"
#include "fakes/fake_platform.h"
#include "pet/random.h"
#include "render/frame_gate.h"

namespace pets {
namespace {

using testing::FakePlatform;

constexpr double kFrame = 1.0 / 60;
constexpr double kRatio = 1;  // device pixels a point

AppPlatform awayAfter(AppPlatform platform, double seconds) {
    platform.awaySeconds = seconds;
    return platform;
}

// One pet on fakes, its window drawing the frames the gate admits; each frame drawn is
// written down with everything the pet is at that moment.
struct Pet60 : FakePlatform {
    // `seen`: whether anything drawn can be seen (else, as with the screen saver on, nothing
    // is drawn).
    Pet60(std::uint64_t seed, double awaySeconds, bool seen, Char c = nuonuoChar(),
          std::shared_ptr<testing::FakeClock> sharedClock = std::make_shared<testing::FakeClock>(),
          std::shared_ptr<BusTransport> bus = nullptr)
        : FakePlatform(std::move(sharedClock)),
          app(std::move(c),
              awayAfter(wire(std::make_shared<StdRandom>(seed), std::move(bus)), awaySeconds)) {
        settings->values[Settings::kWelcomeShown] = true;
        // Looking ahead, the frames found before count as shown.
        window->look = [this, seen](const Pet& pet, const std::vector<double>& before) {
            if (before.empty()) lookGate = gate;
            if (!seen || !lookGate.admit(pet, kRatio)) return false;
            ahead.emplace_back(keyOf(pet, *lookGate.shown()), petState(pet));
            return true;
        };
        window->onRedraw = [this, seen] {
            if (!seen || !gate.admit(app.pet(), kRatio)) return;
            drawn.push_back(state());
            const FrameKey key = keyOf(app.pet(), *gate.shown());
            for (auto it = ahead.rbegin(); it != ahead.rend(); ++it) {
                if (it->first != key) continue;
                ++drawnAheadAlike;
                if (app.pet().mode == Mode::walk) ++walkDrawnAheadAlike;
                EXPECT_EQ(it->second, petState(app.pet())) << "a frame drawn ahead under its key";
                break;
            }
        };
        app.applicationDidFinishLaunching();
        app.pet().x = 700;
        app.pet().y = 80;
    }

    // What `p` is, to the last bit.
    static std::string petState(const Pet& p) {
        char text[640];
        std::snprintf(text, sizeof text,
                      "t=%.17g x=%.17g y=%.17g mode=%d pose=%s poseT=%.17g turn=%.17g/%.17g "
                      "gaze=%.17g,%.17g blink=%.17g next=%.17g idle=%.17g bed=%.17g "
                      "typing=%.17g kick=%.17g amp=%.17g gain=%.17g key=%d slept=%d",
                      p.t, p.x, p.y, static_cast<int>(p.mode), p.poseName.c_str(), p.poseT, p.turn,
                      p.turnTarget, p.gazeX, p.gazeY, p.blinkT, p.nextBlink, p.nextIdle, p.bed,
                      p.typingA, p.kick, p.amp, p.gainS, p.keyIdx, p.autoSlept ? 1 : 0);
        return text;
    }
    std::string state() const {
        char text[160];
        std::snprintf(text, sizeof text, " cool=%.17g window=%.17g,%.17g sounds=%zu menus=%d",
                      app.pettingCooldown(), window->asked.x, window->asked.y, sound->played.size(),
                      status->builds);
        return petState(app.pet()) + text;
    }
    // A point on the pet's body, where clicks and strokes land.
    Vec2 onBody() const { return {app.pet().x, app.pet().y + 0.5 * app.c.heightPt}; }

    AppDelegate app;
    FrameGate gate;
    FrameGate lookGate;  // the gate as the current look-ahead leaves it
    std::vector<std::string> drawn;
    std::vector<std::pair<FrameKey, std::string>> ahead;  // frames looked ahead at, the pet's state
    int drawnAheadAlike = 0;      // frames drawn under the key of a frame looked ahead at
    int walkDrawnAheadAlike = 0;  // … of them, while the pet walks
    std::vector<std::pair<int, std::string>> ticked;  // frame, state after its tick
    std::vector<Vec2> places;  // where the window was asked to be after each frame
    int ticks = 0;
};

struct Event {
    int frame;  // comes just before this frame, after the one before it was stepped
    std::function<void(Pet60&)> act;
};

struct Scenario {
    const char* name;
    double seconds;
    std::function<void(Pet60&)> setUp;
    std::vector<Event> events;
    bool waits;  // nothing to draw for a while: the pet ticks fewer times than it steps
    double awaySeconds = 600;  // without input this long, the pet falls asleep
    bool seen = true;          // false: nothing drawn can be seen
    bool walks = false;        // the pet walks, its frames looked ahead at past each move
};

// Plays `s` with a tick every frame, or (`waiting`) only when the last tick said or an event
// came; events bring the pet up to date first, as the app's event filter does.
void play(Pet60& pet, const Scenario& s, bool waiting) {
    if (s.setUp) s.setUp(pet);
    const int frames = static_cast<int>(std::lround(s.seconds * 60));
    int nextTick = 1;
    for (int f = 1; f <= frames; ++f) {
        bool woken = false;
        for (const Event& e : s.events) {
            if (e.frame != f) continue;
            if (waiting) pet.app.catchUp();
            e.act(pet);
            woken = true;
        }
        pet.desktop->idle += kFrame;  // the times since input grow, as a desktop's do
        pet.desktop->keyDown += kFrame;
        pet.clock->advance(kFrame);
        if (!waiting || woken || f >= nextTick) {
            const double wait = pet.app.tick();
            ++pet.ticks;
            pet.ticked.emplace_back(f, pet.state());
            nextTick = f + static_cast<int>(std::lround(wait / kFrame));
        }
        pet.places.push_back(pet.window->asked);
    }
}

Event pointerAt(int frame, Vec2 at) {
    return {frame, [at](Pet60& p) { p.desktop->pointerAt = at; }};
}
Event key(int frame) {
    return {frame, [](Pet60& p) { p.desktop->keyDown = 0; }};
}
Event click(int frame, int count = 1) {
    return {frame, [count](Pet60& p) {
                p.app.pointer().mouseDown(p.onBody());
                p.app.pointer().mouseUp(count);
            }};
}

std::vector<Scenario> scenarios() {
    std::vector<Event> typing;
    for (int f = 30; f <= 200; f += 9)
        typing.push_back(key(f));
    std::vector<Event> drag{{60, [](Pet60& p) { p.app.pointer().mouseDown(p.onBody()); }}};
    for (int f = 61; f <= 90; ++f) {
        drag.push_back({f, [f](Pet60& p) {
                            p.app.pointer().mouseDragged({700.0 + 4 * (f - 60), 300}, {4, 0});
                        }});
    }
    drag.push_back({91, [](Pet60& p) { p.app.pointer().mouseUp(1); }});
    return {
        {"idle with the pointer still, a pose of its own",
         10,
         [](Pet60& p) {
             p.desktop->pointerAt = {900, 400};
             p.app.pet().nextIdle = 4;
         },
         {},
         true},
        {"the pointer moving about",
         6,
         nullptr,
         {pointerAt(60, {300, 200}), pointerAt(150, {1300, 700}), pointerAt(151, {1310, 705}),
          pointerAt(250, {710, 150})},
         true},
        {"stroked, then left",
         6,
         nullptr,
         {{30, [](Pet60& p) { p.desktop->pointerAt = p.onBody(); }}, pointerAt(200, {100, 600})},
         true},
        {"typing, then thinking", 7, nullptr, typing, true},
        {"put to sleep, woken by a click",
         8,
         nullptr,
         {{30, [](Pet60& p) { p.app.doSleep(); }}, click(400)},
         true},
        {"falling asleep by itself, woken by input",
         9,
         nullptr,
         {{420, [](Pet60& p) { p.desktop->idle = 0; }}},
         true,
         3},
        {"a click, a double click's walk",
         7,
         nullptr,
         {click(60), click(200, 2)},
         false,
         600,
         true,
         true},
        {"the hourly reminder",
         6,
         [](Pet60& p) {
             p.clock->setHourMinute(HourMinute{13, 0});
         },
         {},
         false},
        {"carried and dropped", 4, nullptr, drag, false},
        {"clicked, put to sleep, woken while nothing can be seen",
         8,
         nullptr,
         {click(50),
          {100, [](Pet60& p) { p.app.doSleep(); }},
          click(200),
          pointerAt(250, {300, 600}),
          key(300),
          key(311),
          click(400, 2)},
         true,
         600,
         false},
    };
}

TEST(AppWait, APetThatWaitsForItsFramesDoesWhatOneTickedEveryFrameDoes) {
    std::uint64_t seed = 7;
    for (const Scenario& s : scenarios()) {
        Pet60 every(seed, s.awaySeconds, s.seen);
        Pet60 waiting(seed, s.awaySeconds, s.seen);
        ++seed;
        play(every, s, false);
        play(waiting, s, true);
        SCOPED_TRACE(s.name);
        ASSERT_EQ(every.drawn.size(), waiting.drawn.size());
        for (std::size_t i = 0; i < every.drawn.size(); ++i)
            ASSERT_EQ(every.drawn[i], waiting.drawn[i]) << "frame drawn " << i;
        // Where the waiting pet ticked, the other (ticked every frame) is the same.
        for (const auto& [frame, state] : waiting.ticked)
            ASSERT_EQ(every.ticked[static_cast<std::size_t>(frame - 1)].second, state) << frame;
        EXPECT_EQ(every.sound->files(), waiting.sound->files());
        // The window stands at every frame where the pet ticked every frame has it.
        ASSERT_EQ(every.places.size(), waiting.places.size());
        for (std::size_t f = 0; f < every.places.size(); ++f) {
            ASSERT_EQ(every.places[f].x, waiting.places[f].x) << "frame " << f + 1;
            ASSERT_EQ(every.places[f].y, waiting.places[f].y) << "frame " << f + 1;
        }
        if (s.walks) {
            EXPECT_GT(waiting.walkDrawnAheadAlike, 0);
        }
        if (s.waits) {
            EXPECT_LT(waiting.ticks, every.ticks);
            // A pet that waits looks ahead past its next frame, to frames its window may draw
            // early; each it then draws under such a frame's key is of the pet looked at.
            if (s.seen) {
                EXPECT_GT(waiting.drawnAheadAlike, 0);
            }
        }
        std::printf(
            "%s: %zu frames drawn of %d, %d ticks, %d drawn as looked ahead at (%d walking)\n",
            s.name, every.drawn.size(), every.ticks, waiting.ticks, waiting.drawnAheadAlike,
            waiting.walkDrawnAheadAlike);
    }
}

// Two pets on one bus and one clock, 600 points apart; all that goes over the bus is written
// down in order, with the frame it was posted in.
struct Pair60 {
    explicit Pair60(bool waiting_)
        : waiting(waiting_),
          a(11, 600, true, nuonuoChar(), clock, bus.endpoint()),
          b(12, 600, true, duoduoChar(), clock, bus.endpoint()) {
        b.app.pet().x = 1300;
    }

    // Delivers the bus and runs the due tasks; a waiting pet is brought up to date first and
    // ticks at the next frame, as the app's event filter has it.
    void settle(int frame) {
        for (int i = 0; i < 3; ++i) {
            for (Pet60* p : {&a, &b}) {
                if (p == &b && bGone) continue;
                if (waiting && (bus.log().size() > logged || p->scheduler->pending() > 0)) {
                    p->app.catchUp();
                    next[p == &b] = frame + 1;
                }
            }
            for (; logged < bus.log().size(); ++logged)
                sent.push_back(std::to_string(frame) + " " + describe(bus.log()[logged]));
            bus.deliver();
            a.scheduler->runDue();
            b.scheduler->runDue();
        }
    }
    static std::string describe(const BusMessage& m) {
        std::string text;
        for (const auto& [key, value] : m) {
            text += key + "=";
            if (const auto* t = std::get_if<std::string>(&value)) text += *t;
            if (const auto* d = std::get_if<double>(&value)) text += std::to_string(*d);
            if (const auto* f = std::get_if<bool>(&value)) text += *f ? "true" : "false";
            text += " ";
        }
        return text;
    }

    bool waiting;
    std::shared_ptr<testing::FakeClock> clock = std::make_shared<testing::FakeClock>();
    testing::InMemoryBus bus;
    Pet60 a;
    Pet60 b;
    std::size_t logged = 0;
    std::vector<std::string> sent;
    int next[2] = {1, 1};  // the frame each pet ticks next
    bool bGone = false;    // b's app has ended
};

TEST(AppWait, TwoPetsThatWaitDoWithEachOtherWhatTwoTickedEveryFrameDo) {
    const auto play = [](Pair60& w) {
        for (int f = 1; f <= 12 * 60; ++f) {
            if (f == 180) {
                if (w.waiting) w.a.app.catchUp();
                w.a.app.pairDo("greet");
                w.next[0] = f;
            }
            if (f == 500) {
                if (w.waiting) w.b.app.catchUp();
                w.b.app.applicationWillTerminate();
                w.bGone = true;
                w.next[1] = 12 * 60 + 1;
            }
            w.clock->advance(kFrame);
            for (Pet60* p : {&w.a, &w.b}) {
                int& next = w.next[p == &w.b];
                if (f < next) continue;
                const double wait = p->app.tick();
                next = w.waiting ? f + static_cast<int>(std::lround(wait / kFrame)) : f + 1;
                ++p->ticks;
            }
            w.settle(f);
        }
    };
    Pair60 every(false);
    Pair60 waiting(true);
    play(every);
    play(waiting);
    EXPECT_EQ(every.sent, waiting.sent);
    for (const auto& [e, w] : {std::pair{&every.a, &waiting.a}, std::pair{&every.b, &waiting.b}}) {
        EXPECT_EQ(e->drawn, w->drawn);
        EXPECT_EQ(e->sound->files(), w->sound->files());
        std::printf("%s: %zu frames drawn, %d ticks waiting\n", e->app.c.id.c_str(),
                    e->drawn.size(), w->ticks);
    }
    EXPECT_LT(waiting.a.ticks, every.a.ticks);
}

}  // namespace
}  // namespace pets
