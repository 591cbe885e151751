// The frame gate against the real renderer and the characters' artwork: a few seconds of each
// pose family are rendered at 60 Hz, and the frame on screen (the last one the gate let
// through) is compared with the frame a full-rate window would show at every step.
#include "render/frame_gate.h"

#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <utility>

#include "character/builtin_chars.h"
#include "pet/pet.h"
#include "pet/random.h"
#include "pet/window_geometry.h"
#include "render/art_store.h"
#include "render/frame_renderer.h"

namespace pets {
namespace {

constexpr double kFrame = 1.0 / 60;

// How far the frame on screen may be from the full-rate frame. A picture held back while its
// parts moved by less than half a device pixel differs along its antialiased edges by up to
// about half their contrast (128 of 255 in a channel, premultiplied); edges drawn without
// antialiasing (the cuts of the flap slices) flip whole pixels at any shift. So at most
// 0.3 % of a frame's pixels may differ by more than 128, and at most 0.1 % by more than 192.
// At ratio 2 the gate lets parts move by up to three quarters of a device pixel, but an edge
// is then half as large a share of the window's pixels, and the same bound holds. A blink or
// a pupil's step held back breaks either (an eye is about 0.3 % of the window). The shares are
// of the medium pet's window at the ratio: the gate's bound is in device pixels at any size,
// and a small pet's edges, shorter by its size, fill a window smaller by its square, which
// would make the same few pixels a larger share.
struct Bound {
    int levels;
    double share;
};
constexpr Bound kBounds[] = {{128, 0.003}, {192, 0.001}};

int channelDifference(QRgb p, QRgb q) {
    return std::max({std::abs(qAlpha(p) - qAlpha(q)), std::abs(qRed(p) - qRed(q)),
                     std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))});
}

// For each bound, the share of pixels differing by more than its levels.
struct Difference {
    double over[std::size(kBounds)] = {};
};

// `pixels`: the count each share is of.
Difference difference(const QImage& shown, const QImage& full, double pixels) {
    long over[std::size(kBounds)] = {};
    for (int y = 0; y < shown.height(); ++y) {
        const auto* p = reinterpret_cast<const QRgb*>(shown.constScanLine(y));
        const auto* q = reinterpret_cast<const QRgb*>(full.constScanLine(y));
        for (int x = 0; x < shown.width(); ++x) {
            if (p[x] == q[x]) continue;
            const int c = channelDifference(p[x], q[x]);
            for (std::size_t b = 0; b < std::size(kBounds); ++b)
                over[b] += c > kBounds[b].levels ? 1 : 0;
        }
    }
    Difference d;
    for (std::size_t b = 0; b < std::size(kBounds); ++b)
        d.over[b] = static_cast<double>(over[b]) / pixels;
    return d;
}

struct Family {
    const char* what;
    double seconds;
    std::function<void(Pet&)> start;            // once, before the first frame
    std::function<void(Pet&, int frame)> each;  // before every step
};

const Family kFamilies[] = {
    {"idle_gaze_still", 4, [](Pet&) {}, [](Pet&, int) {}},
    {"idle_gaze_drifting", 4, [](Pet&) {},
     [](Pet& pet, int f) {
         pet.gazeX = 0.5 * std::sin(f * 0.01);
         pet.gazeY = 0.3 * std::sin(f * 0.007);
     }},
    {"turning_away", 3, [](Pet& pet) { pet.turnTarget = -1; }, [](Pet&, int) {}},
    {"falling_asleep", 4, [](Pet& pet) { pet.autoSleep(); }, [](Pet&, int) {}},
    {"asleep", 4,
     [](Pet& pet) {
         pet.autoSleep();
         for (int i = 0; i < 600; ++i)
             pet.step(kFrame);
     },
     [](Pet&, int) {}},
    {"typing", 3, [](Pet&) {},
     [](Pet& pet, int f) {
         if (f % 8 == 0) pet.keystroke();
     }},
    {"typing_slowly", 3, [](Pet&) {},
     [](Pet& pet, int f) {
         if (f % 45 == 0) pet.keystroke();
     }},
    {"walking", 2, [](Pet& pet) { pet.startWalk(-1, 10); }, [](Pet&, int) {}},
    {"pose_love", 2, [](Pet& pet) { pet.startPose("love", false); }, [](Pet&, int) {}},
};

struct Playback {
    int frames = 0;
    int drawn = 0;
    Difference most;  // the largest shares over all frames
};

Playback play(const Char& c, ArtStore& store, const Family& family, double ratio, double size) {
    Pet pet(c, std::make_shared<StdRandom>(7));
    pet.size = size;
    attachArtwork(pet, store);
    pet.step(kFrame);
    family.start(pet);
    FrameGate gate(&store);
    QImage full;
    QImage shown;
    Playback run;
    const int frames = static_cast<int>(family.seconds * 60);
    for (int f = 0; f < frames; ++f) {
        family.each(pet, f);
        pet.step(kFrame);
        renderFrame(full, pet, store, ratio);
        ++run.frames;
        if (gate.admit(pet, ratio)) {
            shown = full.copy();
            ++run.drawn;
        }
        const Difference d = difference(shown, full, kWinW * kWinH * ratio * ratio);
        for (std::size_t b = 0; b < std::size(kBounds); ++b)
            run.most.over[b] = std::max(run.most.over[b], d.over[b]);
    }
    return run;
}

TEST(FrameGate, FramesShownStayWithinTheBoundOfFullRateFrames) {
    for (const Char& c : {nuonuoChar(), duoduoChar()}) {
        ArtStore store(std::string(PETS_RESOURCES_DIR) + "/" + c.id);
        ASSERT_TRUE(store.art(c.front)) << c.id;
        // Device pixel ratios, and the pet's small and large sizes.
        for (const auto& [ratio, size] :
             {std::pair{1.0, 1.0}, {2.0, 1.0}, {1.0, 0.75}, {1.0, 1.5}}) {
            for (const Family& family : kFamilies) {
                const Playback run = play(c, store, family, ratio, size);
                for (std::size_t b = 0; b < std::size(kBounds); ++b) {
                    EXPECT_LE(run.most.over[b], kBounds[b].share)
                        << c.id << " " << family.what << " at ratio " << ratio << ", size " << size
                        << ": over " << kBounds[b].levels;
                }
                std::printf(
                    "[ figure ] %s %-18s x%.0f size %.2f: %3d of %3d frames drawn; at most "
                    "%.3f %% of the pixels differ by more than 128, %.3f %% by more "
                    "than 192\n",
                    c.id.c_str(), family.what, ratio, size, run.drawn, run.frames,
                    100 * run.most.over[0], 100 * run.most.over[1]);
            }
        }
    }
}

// The shift that counts as no change: 3/8 of a point, within half and three quarters of a
// device pixel.
TEST(FrameGate, ShiftIsThreeEighthsOfAPointWithinHalfAndThreeQuartersOfAPixel) {
    const std::pair<double, double> cases[] = {{1, 0.5},        {1.25, 0.5}, {1.5, 0.5625},
                                               {1.75, 0.65625}, {2, 0.75},   {3, 0.75}};
    for (const auto& [ratio, shift] : cases)
        EXPECT_DOUBLE_EQ(gateShift(ratio), shift) << "ratio " << ratio;
}

// The letters of sleep may move and fade twice as far as the rest before a frame shows it:
// one device pixel where the body's bound is half of one.
TEST(FrameGate, TheLettersOfSleepMayLagTwiceAsFarAsTheRest) {
    ArtStore store(std::string(PETS_RESOURCES_DIR) + "/nuonuo");
    Pet pet(nuonuoChar(), std::make_shared<StdRandom>(7));
    attachArtwork(pet, store);
    pet.toggleSleep();
    for (int i = 0; i < 600; ++i)
        pet.step(kFrame);
    const FrameProbe shown = probeFrame(pet, pet.motion(), 1, &store);
    ASSERT_LT(shown.letterPoints.begin, shown.letterPoints.end) << "no letters probed";
    ASSERT_LT(shown.letterAlphas.begin, shown.letterAlphas.end);
    const auto moved = [&](std::size_t point, double by) {
        FrameProbe now = shown;
        now.points[2 * point + 1] += by;
        return differsVisibly(shown, now);
    };
    for (std::size_t p = shown.letterPoints.begin; p < shown.letterPoints.end; ++p) {
        EXPECT_FALSE(moved(p, 0.9)) << "letter point " << p;
        EXPECT_TRUE(moved(p, 1.1)) << "letter point " << p;
    }
    EXPECT_TRUE(moved(0, 0.6)) << "the body";
    FrameProbe faded = shown;
    faded.alphas[shown.letterAlphas.begin] += 1.9 * kGateAlpha;
    EXPECT_FALSE(differsVisibly(shown, faded));
    faded.alphas[shown.letterAlphas.begin] += 0.2 * kGateAlpha;
    EXPECT_TRUE(differsVisibly(shown, faded));
}

// A change the probes cannot measure as a distance still makes a new frame.
TEST(FrameGate, DiscreteChangesAlwaysDraw) {
    ArtStore store(std::string(PETS_RESOURCES_DIR) + "/nuonuo");
    Pet pet(nuonuoChar(), std::make_shared<StdRandom>(7));
    attachArtwork(pet, store);
    pet.step(kFrame);
    FrameGate gate(&store);
    EXPECT_TRUE(gate.admit(pet, 1)) << "the first frame";
    EXPECT_FALSE(gate.admit(pet, 1)) << "nothing changed";
    struct Change {
        const char* what;
        std::function<void(Pet&)> before;  // the pet of the frame shown
        std::function<void(Pet&)> after;   // … and of the next frame
    };
    const auto typing = [](Pet& p) {
        p.typingA = 1;
        p.pawPress = {0.301, 0};
    };
    const Change changes[] = {
        {"a blink starts", [](Pet&) {}, [](Pet& p) { p.blinkT = 0.1; }},
        {"turned to the side", [](Pet&) {}, [](Pet& p) { p.turn = 0.8; }},
        {"a pose starts", [](Pet&) {}, [](Pet& p) { p.startPose("hop", false); }},
        {"falls asleep", [](Pet&) {}, [](Pet& p) { p.autoSleep(); }},
        {"the keyboard appears", [](Pet&) {}, [](Pet& p) { p.typingA = 0.03; }},
        {"a key's cap goes pale", typing, [](Pet& p) { p.pawPress[0] = 0.299; }},
    };
    for (const Change& change : changes) {
        Pet shown = pet;
        change.before(shown);
        Pet next = shown;
        change.after(next);
        FrameGate fresh(&store);
        ASSERT_TRUE(fresh.admit(shown, 1)) << change.what;
        EXPECT_FALSE(fresh.admit(shown, 1)) << change.what;
        EXPECT_TRUE(fresh.admit(next, 1)) << change.what;
    }
    gate.forget();
    EXPECT_TRUE(gate.admit(pet, 1)) << "after forget()";
}

}  // namespace
}  // namespace pets
