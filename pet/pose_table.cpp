// Every pose's row: its length, whether the pet picks it by itself, its sounds, prop and
// effect, and its animation curve, a closed-form function of the pet's clocks.
#include "pet/pose_table.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <unordered_map>

#include "pet/math.h"
#include "pet/pet.h"

namespace pets {

namespace {

constexpr double kPi = std::numbers::pi;

// The envelope amount: rises over the first `a` of the pose, falls over the last `b`.
double env(double p, double a, double b) {
    // With a = 0.2 and b = 0.15, p = 0.1 gives 0.5, p = 0.5 gives 1 and p = 0.94 gives 0.4. The
    // rise is tested first, so a + b should stay at or below 1, or the amount jumps where the two
    // ramps meet.
    if (p < a) return p / a;
    if (p > 1 - b) return (1 - p) / b;
    return 1;
}

// 1 up to p = hold, then falling linearly to 0 at p = 1.
double fadeAfter(double p, double hold) {
    // `hold` must be below 1, or p = 1 divides zero by zero. With hold = 0.85, p = 0.925 gives
    // 0.5.
    return p < hold ? 1 : (1 - p) / (1 - hold);
}

// Rises over the first quarter, falls over the part after `fallFrom`: "think", "shy", "kiss".
double quarterRise(double p, double fallFrom) {
    // Same shape as env(p, 0.25, 1 - fallFrom): with fallFrom = 0.8, p = 0.125 and p = 0.9 both
    // give 0.5.
    if (p < 0.25) return 4 * p;
    if (p > fallFrom) return (1 - p) / (1 - fallFrom);
    return 1;
}

// Plays in three parts: a crouch up to p = 0.2, the flight up to 0.72 and the landing. The flight
// peaks at p = 0.46, where it adds 78 to the lift and the scales are 0.93 and 1.12. The scales are
// assigned, replacing what the earlier layers laid down, while the lift is added to theirs.
void hop(Motion& m, double& g, const PoseClock& k, const Pet&) {
    const double p = k.p;
    if (p < 0.2) {
        const double e = ease(p / 0.2);
        m.sx = 1 + 0.1 * e;
        m.sy = 1 - 0.14 * e;
    } else if (p < 0.72) {
        const double s = std::sin(kPi * (p - 0.2) / 0.52);
        m.lift += 78 * s;
        m.sx = 1 - 0.07 * s;
        m.sy = 1 + 0.12 * s;
    } else {
        const double q = (p - 0.72) / 0.28;
        // The factor (1 - q) damps the landing squash as it plays out: halfway, at q = 0.5, kk is
        // 0.5 and the scales are 1.04 and 0.94; at q = 1 both are back at 1.
        const double kk = (1 - q) * std::sin(kPi * q);
        m.sx = 1 + 0.08 * kk;
        m.sy = 1 - 0.12 * kk;
    }
    g = 2;
}

// A crouch and a lower jump than hop's, peaking at p = 0.31 with 34 added to the lift. From p =
// 0.5 on the scales are left as the earlier layers set them, while the bang stays full until p =
// 0.85 and then fades. The gain is not touched.
void surprise(Motion& m, double&, const PoseClock& k, const Pet&) {
    const double p = k.p;
    if (p < 0.12) {
        const double e = ease(p / 0.12);
        m.sx = 1 + 0.08 * e;
        m.sy = 1 - 0.12 * e;
    } else if (p < 0.5) {
        const double s = std::sin(kPi * (p - 0.12) / 0.38);
        m.lift += 34 * s;
        m.sx = 1 - 0.08 * s;
        m.sy = 1 + 0.14 * s;
    }
    m.bang = fadeAfter(p, 0.85);
}

void ponder(Motion& m, double&, const PoseClock& k, const Pet& pet) {
    const double e = ease(env(k.p, 0.2, 0.15));
    m.icon = "💭";
    m.iconA = e;
    m.dx = -3 * e;
    // Taking the larger value means the pose never undoes a lid amount already set by an earlier
    // layer; the other curves that use max() on the lid rely on the same rule.
    m.lid = std::max(m.lid, 0.15 * e);
    // With the chin shown, both the lean and its sway are smaller. The sway is scaled by e like
    // the lean, so the two come and go together.
    if (pet.chinNow) {
        m.chin = e;
        m.rot = 0.08 * e + 0.015 * std::sin(1.6 * k.P) * e;
    } else {
        m.rot = 0.12 * e + 0.02 * std::sin(1.6 * k.P) * e;
    }
}

// Shared by the "tailwag" and "flutter" rows. Only a character with a positive hover rises, by up
// to 14 at mid-pose; for others the pose shows in the slight ripple of the height and the raised
// gain.
void flutter(Motion& m, double& g, const PoseClock& k, const Pet& pet) {
    m.sy = 1 + 0.01 * std::sin(12 * k.P);
    if (pet.c().hover > 0) m.lift += 14 * std::sin(kPi * k.p);
    g = 4.5;
}

// Designated initialisers must keep the field order of PoseInfo, and each row must name a curve
// because that field has no default. In the curves, fast oscillations mostly run on P (seconds),
// so their tempo survives a change of `seconds`, while envelopes on p stretch with the pose. `=`
// replaces a value from the earlier layers, while `*=`, `+=` and max() build on it.
const PoseInfo kPoses[] = {
    {.name = "hop", .seconds = 1.0, .curve = hop},
    {.name = "wiggle",
     .seconds = 1.4,
     .curve =
         [](Motion& m, double& g, const PoseClock& k, const Pet&) {
             // The slow sine is the envelope, zero at both ends, so the wiggle fades in and out.
             // The fast one makes about 4.7 swings in 1.4 s.
             m.rot = 0.17 * std::sin(kPi * k.p) * std::sin(21 * k.P);
             g = 2.2;
         }},
    {.name = "happy",
     .seconds = 2.2,
     .curve =
         [](Motion& m, double& g, const PoseClock& k, const Pet&) {
             const double r = std::sin(6.5 * k.P);
             // The absolute value turns each half-swing into a bounce, one about every 0.48 s. The
             // stretch below runs at twice the rate, one cycle per bounce, and the lean changes
             // side with each bounce.
             m.lift += 18 * std::abs(r) * std::sin(kPi * k.p);
             m.sy = 1 + 0.04 * std::sin(13 * k.P);
             m.rot = 0.05 * r;
             m.happy = true;
             g = 3;
         }},
    {.name = "stretch",
     .seconds = 2.8,
     .curve =
         [](Motion& m, double&, const PoseClock& k, const Pet&) {
             // Rises until p = 0.4, holds, then falls from 0.75: 4 * (1 - p) gives 1 at 0.75, 0.4
             // at 0.9 and 0 at the end.
             const double u = k.p < 0.4 ? k.p / 0.4 : k.p > 0.75 ? 4 * (1 - k.p) : 1;
             const double e = ease(u);
             m.sx = 1 - 0.09 * e;
             m.sy = 1 + 0.15 * e;
             m.lid = std::max(m.lid, e);
             // This sway runs on p, so it makes about 1.3 swings however long the pose lasts.
             m.rot = 0.03 * std::sin(8 * k.p);
         }},
    {.name = "look",
     .seconds = 3.8,
     .curve = [](Motion& m, double&, const PoseClock& k,
                 const Pet&) { m.rot = 0.02 * std::sin(3 * k.P); }},
    {.name = "tailwag", .seconds = 2.4, .curve = flutter},
    {.name = "flutter", .seconds = 2.2, .curve = flutter},
    {.name = "love",
     .seconds = 3.0,
     .curve =
         [](Motion& m, double&, const PoseClock& k, const Pet&) {
             const double e = ease(env(k.p, 0.2, 0.15));
             m.blush = e;
             m.hearts = e;
             const double s = std::sin(4.2 * k.P);
             m.rot = 0.06 * s * e;
             // The absolute value gives two small hops for each full sway, one to each side.
             m.lift += 6 * std::abs(s) * e;
             m.happy = true;
         }},
    {.name = "surprise", .seconds = 1.3, .curve = surprise},
    {.name = "think",
     .seconds = 2.6,
     .curve =
         [](Motion& m, double&, const PoseClock& k, const Pet&) {
             const double e = ease(quarterRise(k.p, 0.8));
             m.rot = 0.2 * e;
             m.question = e;
             // The shift has the opposite sign to the tilt, as in "ponder" and "shy".
             m.dx = -4 * e;
         }},
    {.name = "eat",
     .seconds = 3.6,
     .selfChosen = false,
     .prop = PoseProp::eat,
     .curve =
         [](Motion& m, double&, const PoseClock& k, const Pet&) {
             // The chewing window is in pose seconds and spans the bite times 0.9, 1.8 and 2.7 s
             // in Pet::stepPose. Changing `seconds` moves neither, so keep the two in step by
             // hand.
             if (k.P > 0.6 && k.P < 2.9) {
                 const double s = std::sin(16 * k.P);
                 m.sx *= 1 - 0.015 * s;
                 m.sy *= 1 + 0.03 * s;
             }
             if (k.P > 1.8) m.blush = 0.8;
         }},
    {.name = "hug",
     .seconds = 5.0,
     .selfChosen = false,
     .sound = "love",
     .prop = PoseProp::hug,
     .curve =
         [](Motion& m, double&, const PoseClock& k, const Pet&) {
             // There is a rise but no fall. The argument passes 1 after 0.6 s and reaches about
             // 8.3 by the end, so the curve depends on ease() levelling off beyond 1.
             const double e = ease(k.P / 0.6);
             m.blush = 0.8 * e;
             m.hearts = 0.45 * e;
             m.rot = 0.04 * std::sin(2 * k.P) * e;
             m.happy = true;
         }},
    {.name = "zap",
     .seconds = 1.8,
     .sharedFile = "zap",
     .effect = PoseEffect::zap,
     .curve =
         [](Motion& m, double& g, const PoseClock& k, const Pet&) {
             const double s = std::sin(kPi * k.p);
             // The shiver and the width ripple run at different rates, 52 and 40 radians per
             // second, so they do not move in lockstep; s fades both at the ends.
             m.rot = 0.045 * std::sin(52 * k.P) * s;
             m.sx *= 1 + 0.02 * s * std::sin(40 * k.P);
             g = 4.5;
         }},
    {.name = "ponder", .seconds = 3.6, .curve = ponder},
    {.name = "sing",
     .seconds = 3.4,
     .curve =
         [](Motion& m, double&, const PoseClock& k, const Pet&) {
             // One bounce takes about 0.63 s and a full sway about 2.5 s, so four bounces fit into
             // each sway.
             m.lift += 6 * std::abs(std::sin(5 * k.P));
             m.rot = 0.07 * std::sin(2.5 * k.P);
             m.notes = 1;
             m.happy = true;
         }},
    {.name = "shy",
     .seconds = 2.4,
     .curve =
         [](Motion& m, double&, const PoseClock& k, const Pet&) {
             const double e = ease(quarterRise(k.p, 0.8));
             m.lid = std::max(m.lid, 0.45 * e);
             m.rot = -0.1 * e;
             m.sx *= 1 - 0.04 * e;
             m.blush = e;
             m.dx = 4 * e;
         }},
    {.name = "yawn",
     .seconds = 3.0,
     .curve =
         [](Motion& m, double&, const PoseClock& k, const Pet&) {
             // In a 3 s pose this rises for 1.05 s, holds until 2.1 s and falls for the last 0.9
             // s.
             const double e = ease(env(k.p, 0.35, 0.3));
             m.lid = std::max(m.lid, 0.85 * e);
             m.sx *= 1 - 0.035 * e;
             m.sy *= 1 + 0.07 * e;
         }},
    {.name = "spin",
     .seconds = 1.5,
     .curve =
         [](Motion& m, double&, const PoseClock& k, const Pet&) {
             // The turning itself is done by Pet::stepPose, which drives `turn`; this curve only
             // adds the lift and a lean that follows the same sine.
             m.lift += 16 * std::sin(kPi * k.p);
             m.rot = 0.03 * std::sin(2 * kPi * k.p);
         }},
    {.name = "roar",
     .seconds = 1.2,
     .curve =
         [](Motion& m, double& g, const PoseClock& k, const Pet&) {
             const double s = std::sin(kPi * k.p);
             m.sx = 1 - 0.03 * s;
             m.sy = 1 + 0.08 * s;
             // The shake is scaled by s, so it is strongest at mid-pose, together with the stretch
             // and the lift.
             m.rot = 0.04 * s * std::sin(34 * k.P);
             m.lift += 8 * s;
             g = 3;
         }},
    {.name = "petted",
     .seconds = 30.0,
     .selfChosen = false,
     .sound = "love",
     .curve =
         [](Motion& m, double&, const PoseClock& k, const Pet&) {
             // The argument reaches 1 after half a second. Nothing fades at the end, so the look
             // holds for as long as the pose is kept going.
             const double e = ease(2 * k.P);
             m.blush = e;
             m.hearts = 0.7 * e;
             m.sy *= 1 + 0.02 * std::sin(7 * k.P) * e;
             m.rot = 0.05 * std::sin(2.6 * k.P) * e;
             m.lift += 2 * std::abs(std::sin(3.5 * k.P)) * e;
             m.happy = true;
         }},
    {.name = "annoyed",
     .seconds = 1.8,
     .selfChosen = false,
     .sound = "surprise",
     .curve =
         [](Motion& m, double&, const PoseClock& k, const Pet&) {
             // With 1.8 s, the rise and the fall take 0.27 s each, and the icon, lid, shake and
             // squash all follow this one amount.
             const double e = ease(env(k.p, 0.15, 0.15));
             m.icon = "💢";
             m.iconA = e;
             m.lid = std::max(m.lid, 0.5 * e);
             m.rot = 0.06 * std::sin(30 * k.P) * e;
             m.sx *= 1 + 0.05 * e;
             m.sy *= 1 - 0.03 * e;
         }},
    {.name = "remindHour",
     .seconds = 3.2,
     .sound = "sing",
     .curve =
         [](Motion& m, double&, const PoseClock& k, const Pet&) {
             // The bounces shrink after p = 0.7, to at most 10 at p = 0.85, while the icon stays
             // full until 0.9 and so outlasts most of the jumping.
             m.lift += 20 * std::abs(std::sin(5.5 * k.P)) * fadeAfter(k.p, 0.7);
             m.rot = 0.04 * std::sin(11 * k.P);
             m.icon = "⏰";
             m.iconA = fadeAfter(k.p, 0.9);
         }},
    {.name = "remindRest",
     .seconds = 3.4,
     .sound = "stretch",
     .curve =
         [](Motion& m, double&, const PoseClock& k, const Pet&) {
             const double e = ease(env(k.p, 0.3, 0.2));
             m.icon = "☕";
             // The icon uses its own fade instead of e, so it is full from the first frame, before
             // the stretch has built up.
             m.iconA = fadeAfter(k.p, 0.9);
             m.sx *= 1 - 0.05 * e;
             m.sy *= 1 + 0.1 * e;
             m.lid = std::max(m.lid, 0.5 * e);
         }},
    {.name = "ball",
     .seconds = 6.5,
     .selfChosen = false,
     .sound = "hop",
     .prop = PoseProp::ball,
     .curve =
         [](Motion& m, double&, const PoseClock& k, const Pet&) {
             m.lift += 8 * std::abs(std::sin(5 * k.P));
             // The same 2.4 s period as the gaze that Pet::stepPose sets for "ball", with the
             // opposite sign. Change both together, or the lean drifts away from the eyes.
             m.rot = -0.05 * std::sin(2 * kPi * k.P / 2.4);
         }},
    {.name = "blanket",
     .seconds = 5.4,
     .selfChosen = false,
     .sound = "love",
     .prop = PoseProp::blanket,
     .curve =
         [](Motion& m, double&, const PoseClock& k, const Pet&) {
             // Takes the effect out linearly over the last 12% of the pose, about 0.65 s; p = 0.94
             // gives 0.5.
             const double f = k.p <= 0.88 ? 1 : (1 - k.p) / 0.12;
             const double kk = ease(k.P / 0.8) * f;
             m.lid = std::max(m.lid, 0.55 * kk);
             m.hearts = 0.25 * kk;
             m.blush = 0.6 * kk;
             m.sy *= 1 - 0.03 * kk;
             m.rot = 0.02 * std::sin(2 * k.P) * kk;
         }},
    {.name = "halo",
     .seconds = 2.6,
     .effect = PoseEffect::halo,
     .curve =
         [](Motion& m, double&, const PoseClock& k, const Pet&) {
             // Squaring the sine makes the start and end gentler than a plain sine: p = 0.25 gives
             // 0.5 instead of about 0.71.
             const double s = std::pow(std::sin(kPi * k.p), 2);
             m.lift += 4 * s;
             m.sy *= 1 + 0.02 * s;
             m.lid = std::max(m.lid, 0.15 * s);
             m.blush = 0.5 * s;
         }},
    {.name = "dance",
     .seconds = 3.4,
     .sound = "sing",
     .curve =
         [](Motion& m, double& g, const PoseClock& k, const Pet&) {
             const double f = std::sin(std::min(1.1 * k.p, 1.0) * kPi) > 0 ? 1 : 0;
             const double w = std::sin(6 * k.P);
             m.dx = 10 * w * f;
             // The tilt runs 0.5 radians ahead of the sideways sway, about 0.08 s, so the body
             // leans before it moves. The lift uses w itself and peaks at both ends of the sway.
             m.rot = 0.1 * std::sin(6 * k.P + 0.5) * f;
             m.lift += 8 * std::abs(w) * f;
             m.notes = 1;
             m.happy = true;
             g = 3;
         }},
    {.name = "roll",
     .seconds = 1.7,
     .sound = "spin",
     .curve =
         [](Motion& m, double&, const PoseClock& k, const Pet&) {
             const double e = ease(k.p);
             // One whole turn: at e = 1 the angle is 2π, which looks the same as 0, so the end
             // shows no jump in rotation.
             m.rot = 2 * kPi * e;
             // The path is centred on the pet's own place, running from -25 through 0 at e = 0.5
             // to +25.
             m.dx = 50 * (e - 0.5);
             m.lift += 10 * std::sin(kPi * k.p);
             m.lid = std::max(m.lid, 0.7);
             m.pivot = 0.45;
         }},
    {.name = "bubble",
     .seconds = 4.2,
     .selfChosen = false,
     .sound = "hop",
     .prop = PoseProp::bubble,
     .curve =
         [](Motion& m, double&, const PoseClock& k, const Pet&) {
             // Inside this window the body swells about once a second, wider as it gets shorter;
             // outside it the scales stay as the earlier layers left them.
             if (k.P > 0.3 && k.P < 3.2) {
                 const double s = std::abs(std::sin(3.1 * k.P));
                 m.sx *= 1 + 0.03 * s;
                 m.sy *= 1 - 0.015 * s;
             }
         }},
    {.name = "butterfly",
     .seconds = 6.0,
     .selfChosen = false,
     .sound = "surprise",
     .prop = PoseProp::butterfly,
     .curve =
         [](Motion& m, double&, const PoseClock& k, const Pet&) {
             // This is the sine that gives x in Pet::butterfly, negated, so the lean follows the
             // prop. A change to one must be made in the other.
             m.rot = -0.05 * std::sin(1.25 * k.P + 0.4);
             // A closing leap over the last 18%: the sine starts at 0, adds 14 at p = 0.91 and is
             // back at 0 when the pose ends.
             if (k.p > 0.82) m.lift += 14 * std::sin(kPi * (k.p - 0.82) / 0.18);
         }},
    {.name = "kiss",
     .seconds = 1.9,
     .selfChosen = false,
     .sound = "love",
     .prop = PoseProp::kiss,
     .curve =
         [](Motion& m, double&, const PoseClock& k, const Pet&) {
             const double e = ease(quarterRise(k.p, 0.85));
             m.blush = 0.6 * e;
             // The tilt peaks near p = 0.31 and is over by 0.625, where min() holds the sine at
             // its zero instead of letting it swing to the other side.
             m.rot = -0.07 * e * std::sin(std::min(1.6 * k.p, 1.0) * kPi);
             m.sy *= 1 + 0.03 * e;
             m.happy = true;
         }},
    {.name = "scared",
     .seconds = 2.2,
     .selfChosen = false,
     .sound = "surprise",
     .curve =
         [](Motion& m, double&, const PoseClock& k, const Pet&) {
             const double e = ease(env(k.p, 0.1, 0.15));
             m.icon = "😱";
             m.iconA = e;
             m.rot = 0.04 * std::sin(40 * k.P) * e;
             // 37 against 40 radians per second in the tilt: the two tremors slide slowly apart,
             // so the shaking does not repeat exactly.
             m.dx = 2.5 * std::sin(37 * k.P) * e;
             m.sx *= 1 - 0.04 * e;
         }},
    {.name = "shake",
     .seconds = 1.7,
     .sound = "think",
     .curve =
         [](Motion& m, double&, const PoseClock& k, const Pet&) {
             const double s = std::sin(kPi * k.p);
             // About 3.8 swings in 1.7 s, strongest in the middle and still at both ends.
             m.rot = 0.14 * std::sin(14 * k.P) * s;
             m.lid = std::max(m.lid, 0.3 * s);
         }},
    {.name = "nod",
     .seconds = 1.7,
     .sound = "click",
     .curve =
         [](Motion& m, double&, const PoseClock& k, const Pet&) {
             const double s = std::sin(kPi * k.p);
             const double w = std::sin(7 * k.P);
             // The absolute value makes the body dip on both halves of w, twice for each full
             // tilt.
             m.sy *= 1 - 0.06 * std::abs(w) * s;
             m.rot = 0.03 * w * s;
             m.happy = true;
         }},
    {.name = "doze",
     .seconds = 4.6,
     .sound = "yawn",
     .curve =
         [](Motion& m, double&, const PoseClock& k, const Pet&) {
             // Shifts the sine into 0 … 1, so the head only sinks to one side and back, once about
             // every 3.7 s, starting from the halfway point.
             const double d = 0.5 + 0.5 * std::sin(1.7 * k.P);
             m.rot = -0.08 * d;
             m.lid = 1;
             m.sy *= 1 - 0.025 * d;
             m.zzz = true;
         }},
    {.name = "confetti",
     .seconds = 3.4,
     .selfChosen = false,
     .sound = "happy",
     .prop = PoseProp::confetti,
     .curve =
         [](Motion& m, double&, const PoseClock& k, const Pet&) {
             m.lift += 14 * std::abs(std::sin(6 * k.P)) * std::sin(kPi * k.p);
             m.happy = true;
         }},
    {.name = "music",
     .seconds = 9.6,
     .selfChosen = false,
     .sharedFile = "music",
     .effect = PoseEffect::headphones,
     .curve =
         [](Motion& m, double& g, const PoseClock& k, const Pet&) {
             // Stops the movement for the last 0.4 s, from 9.2 s on at the table's length; the
             // notes, happy face and gain go on to the end.
             const double f = k.P <= k.D - 0.4 ? 1 : 0;
             const double kk = ease(2 * k.P) * f;
             // Evaluated from left to right in floating point; writing (100 / 60) would be integer
             // division and give 1. Each half-wave lasts 0.6 s, so the dip and lift come once in
             // that time and the lean changes side each time.
             const double s = std::sin(kPi * k.P * 100 / 60);
             m.sy *= 1 + 0.025 * std::abs(s) * kk;
             m.rot = 0.05 * s * kk;
             m.lift += 3 * std::abs(s) * kk;
             m.notes = 1;
             m.happy = true;
             g = 2.5;
         }},
    {.name = "meow",
     .seconds = 1.2,
     .curve =
         [](Motion& m, double&, const PoseClock& k, const Pet&) {
             // The movement peaks near p = 0.48 and is over at about p = 0.95; min() holds it
             // there until the pose ends.
             const double s = std::sin(std::min(1.05 * k.p, 1.0) * kPi);
             m.sy *= 1 + 0.05 * s;
             m.rot = -0.04 * s;
             m.lift += 3 * s;
         }},
    {.name = "naughty",
     .seconds = 1.8,
     .curve =
         [](Motion& m, double&, const PoseClock& k, const Pet&) {
             const double e = ease(env(k.p, 0.2, 0.15));
             m.lid = std::max(m.lid, 0.4 * e);
             m.rot = 0.05 * std::sin(11 * k.P) * e;
             // The same sine as the tilt, so shift and lean move together.
             m.dx = 2 * std::sin(11 * k.P) * e;
             m.sy *= 1 - 0.03 * e;
         }},
};

}  // namespace

std::span<const PoseInfo> allPoses() {
    // The span points at the constant table itself, so it stays valid for the whole run and lists
    // the rows in table order.
    return kPoses;
}

const PoseInfo* findPose(std::string_view name) {
    // Built once, on the first call. Keys view the literals in the table and values point into it,
    // so neither can dangle and callers may keep the returned pointer.
    static const std::unordered_map<std::string_view, const PoseInfo*> kByName = [] {
        std::unordered_map<std::string_view, const PoseInfo*> rows;
        for (const PoseInfo& pose : kPoses)
            rows.emplace(pose.name, &pose);
        return rows;
    }();
    const auto row = kByName.find(name);
    return row == kByName.end() ? nullptr : row->second;
}

double poseDuration(const std::string& name) {
    const PoseInfo* pose = findPose(name);
    return pose ? pose->seconds : 1.2;
}

}  // namespace pets
