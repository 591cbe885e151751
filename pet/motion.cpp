// Pose animation curves: closed-form functions of the pet's clocks, built in three layers
// (base, mode, pose) and followed by the gain smoothing.
#include <cmath>
#include <numbers>
#include <unordered_map>

#include "pet/math.h"
#include "pet/pet.h"

namespace pets {

namespace {

constexpr double kPi = std::numbers::pi;

// What a pose curve reads: T = pet time, P = pose time, D = pose length, p = P / D clamped.
struct PoseClock {
    double T;
    double P;
    double D;
    double p;
};

// The envelope amount: rises over the first `a` of the pose, falls over the last `b`.
double env(double p, double a, double b) {
    if (p < a) return p / a;
    if (p > 1 - b) return (1 - p) / b;
    return 1;
}

// 1 up to p = hold, then falling linearly to 0 at p = 1.
double fadeAfter(double p, double hold) {
    return p < hold ? 1 : (1 - p) / (1 - hold);
}

// Rises over the first quarter, falls over the part after `fallFrom`: "think", "shy", "kiss".
double quarterRise(double p, double fallFrom) {
    if (p < 0.25) return 4 * p;
    if (p > fallFrom) return (1 - p) / (1 - fallFrom);
    return 1;
}

using PoseCurve = void (*)(Motion&, double& g, const PoseClock&, const Pet&);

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
        const double kk = (1 - q) * std::sin(kPi * q);
        m.sx = 1 + 0.08 * kk;
        m.sy = 1 - 0.12 * kk;
    }
    g = 2;
}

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
    m.lid = std::max(m.lid, 0.15 * e);
    if (pet.chinNow) {
        m.chin = e;
        m.rot = 0.08 * e + 0.015 * std::sin(1.6 * k.P) * e;
    } else {
        m.rot = 0.12 * e + 0.02 * std::sin(1.6 * k.P) * e;
    }
}

void flutter(Motion& m, double& g, const PoseClock& k, const Pet& pet) {
    m.sy = 1 + 0.01 * std::sin(12 * k.P);
    if (pet.c.hover > 0) m.lift += 14 * std::sin(kPi * k.p);
    g = 4.5;
}

const std::unordered_map<std::string, PoseCurve>& poseCurves() {
    static const std::unordered_map<std::string, PoseCurve> kCurves = {
        {"hop", hop},
        {"wiggle",
         [](Motion& m, double& g, const PoseClock& k, const Pet&) {
             m.rot = 0.17 * std::sin(kPi * k.p) * std::sin(21 * k.P);
             g = 2.2;
         }},
        {"happy",
         [](Motion& m, double& g, const PoseClock& k, const Pet&) {
             const double r = std::sin(6.5 * k.P);
             m.lift += 18 * std::abs(r) * std::sin(kPi * k.p);
             m.sy = 1 + 0.04 * std::sin(13 * k.P);
             m.rot = 0.05 * r;
             m.happy = true;
             g = 3;
         }},
        {"stretch",
         [](Motion& m, double&, const PoseClock& k, const Pet&) {
             const double u = k.p < 0.4 ? k.p / 0.4 : k.p > 0.75 ? 4 * (1 - k.p) : 1;
             const double e = ease(u);
             m.sx = 1 - 0.09 * e;
             m.sy = 1 + 0.15 * e;
             m.lid = std::max(m.lid, e);
             m.rot = 0.03 * std::sin(8 * k.p);
         }},
        {"look", [](Motion& m, double&, const PoseClock& k,
                    const Pet&) { m.rot = 0.02 * std::sin(3 * k.P); }},
        {"love",
         [](Motion& m, double&, const PoseClock& k, const Pet&) {
             const double e = ease(env(k.p, 0.2, 0.15));
             m.blush = e;
             m.hearts = e;
             const double s = std::sin(4.2 * k.P);
             m.rot = 0.06 * s * e;
             m.lift += 6 * std::abs(s) * e;
             m.happy = true;
         }},
        {"surprise", surprise},
        {"ponder", ponder},
        {"think",
         [](Motion& m, double&, const PoseClock& k, const Pet&) {
             const double e = ease(quarterRise(k.p, 0.8));
             m.rot = 0.2 * e;
             m.question = e;
             m.dx = -4 * e;
         }},
        {"sing",
         [](Motion& m, double&, const PoseClock& k, const Pet&) {
             m.lift += 6 * std::abs(std::sin(5 * k.P));
             m.rot = 0.07 * std::sin(2.5 * k.P);
             m.notes = 1;
             m.happy = true;
         }},
        {"shy",
         [](Motion& m, double&, const PoseClock& k, const Pet&) {
             const double e = ease(quarterRise(k.p, 0.8));
             m.lid = std::max(m.lid, 0.45 * e);
             m.rot = -0.1 * e;
             m.sx *= 1 - 0.04 * e;
             m.blush = e;
             m.dx = 4 * e;
         }},
        {"yawn",
         [](Motion& m, double&, const PoseClock& k, const Pet&) {
             const double e = ease(env(k.p, 0.35, 0.3));
             m.lid = std::max(m.lid, 0.85 * e);
             m.sx *= 1 - 0.035 * e;
             m.sy *= 1 + 0.07 * e;
         }},
        {"petted",
         [](Motion& m, double&, const PoseClock& k, const Pet&) {
             const double e = ease(2 * k.P);
             m.blush = e;
             m.hearts = 0.7 * e;
             m.sy *= 1 + 0.02 * std::sin(7 * k.P) * e;
             m.rot = 0.05 * std::sin(2.6 * k.P) * e;
             m.lift += 2 * std::abs(std::sin(3.5 * k.P)) * e;
             m.happy = true;
         }},
        {"annoyed",
         [](Motion& m, double&, const PoseClock& k, const Pet&) {
             const double e = ease(env(k.p, 0.15, 0.15));
             m.icon = "💢";
             m.iconA = e;
             m.lid = std::max(m.lid, 0.5 * e);
             m.rot = 0.06 * std::sin(30 * k.P) * e;
             m.sx *= 1 + 0.05 * e;
             m.sy *= 1 - 0.03 * e;
         }},
        {"remindHour",
         [](Motion& m, double&, const PoseClock& k, const Pet&) {
             m.lift += 20 * std::abs(std::sin(5.5 * k.P)) * fadeAfter(k.p, 0.7);
             m.rot = 0.04 * std::sin(11 * k.P);
             m.icon = "⏰";
             m.iconA = fadeAfter(k.p, 0.9);
         }},
        {"remindRest",
         [](Motion& m, double&, const PoseClock& k, const Pet&) {
             const double e = ease(env(k.p, 0.3, 0.2));
             m.icon = "☕";
             m.iconA = fadeAfter(k.p, 0.9);
             m.sx *= 1 - 0.05 * e;
             m.sy *= 1 + 0.1 * e;
             m.lid = std::max(m.lid, 0.5 * e);
         }},
        {"eat",
         [](Motion& m, double&, const PoseClock& k, const Pet&) {
             if (k.P > 0.6 && k.P < 2.9) {
                 const double s = std::sin(16 * k.P);
                 m.sx *= 1 - 0.015 * s;
                 m.sy *= 1 + 0.03 * s;
             }
             if (k.P > 1.8) m.blush = 0.8;
         }},
        {"ball",
         [](Motion& m, double&, const PoseClock& k, const Pet&) {
             m.lift += 8 * std::abs(std::sin(5 * k.P));
             m.rot = -0.05 * std::sin(2 * kPi * k.P / 2.4);
         }},
        {"hug",
         [](Motion& m, double&, const PoseClock& k, const Pet&) {
             const double e = ease(k.P / 0.6);
             m.blush = 0.8 * e;
             m.hearts = 0.45 * e;
             m.rot = 0.04 * std::sin(2 * k.P) * e;
             m.happy = true;
         }},
        {"blanket",
         [](Motion& m, double&, const PoseClock& k, const Pet&) {
             const double f = k.p <= 0.88 ? 1 : (1 - k.p) / 0.12;
             const double kk = ease(k.P / 0.8) * f;
             m.lid = std::max(m.lid, 0.55 * kk);
             m.hearts = 0.25 * kk;
             m.blush = 0.6 * kk;
             m.sy *= 1 - 0.03 * kk;
             m.rot = 0.02 * std::sin(2 * k.P) * kk;
         }},
        {"dance",
         [](Motion& m, double& g, const PoseClock& k, const Pet&) {
             const double f = std::sin(std::min(1.1 * k.p, 1.0) * kPi) > 0 ? 1 : 0;
             const double w = std::sin(6 * k.P);
             m.dx = 10 * w * f;
             m.rot = 0.1 * std::sin(6 * k.P + 0.5) * f;
             m.lift += 8 * std::abs(w) * f;
             m.notes = 1;
             m.happy = true;
             g = 3;
         }},
        {"roll",
         [](Motion& m, double&, const PoseClock& k, const Pet&) {
             const double e = ease(k.p);
             m.rot = 2 * kPi * e;
             m.dx = 50 * (e - 0.5);
             m.lift += 10 * std::sin(kPi * k.p);
             m.lid = std::max(m.lid, 0.7);
             m.pivot = 0.45;
         }},
        {"bubble",
         [](Motion& m, double&, const PoseClock& k, const Pet&) {
             if (k.P > 0.3 && k.P < 3.2) {
                 const double s = std::abs(std::sin(3.1 * k.P));
                 m.sx *= 1 + 0.03 * s;
                 m.sy *= 1 - 0.015 * s;
             }
         }},
        {"butterfly",
         [](Motion& m, double&, const PoseClock& k, const Pet&) {
             m.rot = -0.05 * std::sin(1.25 * k.P + 0.4);
             if (k.p > 0.82) m.lift += 14 * std::sin(kPi * (k.p - 0.82) / 0.18);
         }},
        {"kiss",
         [](Motion& m, double&, const PoseClock& k, const Pet&) {
             const double e = ease(quarterRise(k.p, 0.85));
             m.blush = 0.6 * e;
             m.rot = -0.07 * e * std::sin(std::min(1.6 * k.p, 1.0) * kPi);
             m.sy *= 1 + 0.03 * e;
             m.happy = true;
         }},
        {"scared",
         [](Motion& m, double&, const PoseClock& k, const Pet&) {
             const double e = ease(env(k.p, 0.1, 0.15));
             m.icon = "😱";
             m.iconA = e;
             m.rot = 0.04 * std::sin(40 * k.P) * e;
             m.dx = 2.5 * std::sin(37 * k.P) * e;
             m.sx *= 1 - 0.04 * e;
         }},
        {"shake",
         [](Motion& m, double&, const PoseClock& k, const Pet&) {
             const double s = std::sin(kPi * k.p);
             m.rot = 0.14 * std::sin(14 * k.P) * s;
             m.lid = std::max(m.lid, 0.3 * s);
         }},
        {"nod",
         [](Motion& m, double&, const PoseClock& k, const Pet&) {
             const double s = std::sin(kPi * k.p);
             const double w = std::sin(7 * k.P);
             m.sy *= 1 - 0.06 * std::abs(w) * s;
             m.rot = 0.03 * w * s;
             m.happy = true;
         }},
        {"doze",
         [](Motion& m, double&, const PoseClock& k, const Pet&) {
             const double d = 0.5 + 0.5 * std::sin(1.7 * k.P);
             m.rot = -0.08 * d;
             m.lid = 1;
             m.sy *= 1 - 0.025 * d;
             m.zzz = true;
         }},
        {"confetti",
         [](Motion& m, double&, const PoseClock& k, const Pet&) {
             m.lift += 14 * std::abs(std::sin(6 * k.P)) * std::sin(kPi * k.p);
             m.happy = true;
         }},
        {"music",
         [](Motion& m, double& g, const PoseClock& k, const Pet&) {
             const double f = k.P <= k.D - 0.4 ? 1 : 0;
             const double kk = ease(2 * k.P) * f;
             const double s = std::sin(kPi * k.P * 100 / 60);
             m.sy *= 1 + 0.025 * std::abs(s) * kk;
             m.rot = 0.05 * s * kk;
             m.lift += 3 * std::abs(s) * kk;
             m.notes = 1;
             m.happy = true;
             g = 2.5;
         }},
        {"meow",
         [](Motion& m, double&, const PoseClock& k, const Pet&) {
             const double s = std::sin(std::min(1.05 * k.p, 1.0) * kPi);
             m.sy *= 1 + 0.05 * s;
             m.rot = -0.04 * s;
             m.lift += 3 * s;
         }},
        {"zap",
         [](Motion& m, double& g, const PoseClock& k, const Pet&) {
             const double s = std::sin(kPi * k.p);
             m.rot = 0.045 * std::sin(52 * k.P) * s;
             m.sx *= 1 + 0.02 * s * std::sin(40 * k.P);
             g = 4.5;
         }},
        {"halo",
         [](Motion& m, double&, const PoseClock& k, const Pet&) {
             const double s = std::pow(std::sin(kPi * k.p), 2);
             m.lift += 4 * s;
             m.sy *= 1 + 0.02 * s;
             m.lid = std::max(m.lid, 0.15 * s);
             m.blush = 0.5 * s;
         }},
        {"roar",
         [](Motion& m, double& g, const PoseClock& k, const Pet&) {
             const double s = std::sin(kPi * k.p);
             m.sx = 1 - 0.03 * s;
             m.sy = 1 + 0.08 * s;
             m.rot = 0.04 * s * std::sin(34 * k.P);
             m.lift += 8 * s;
             g = 3;
         }},
        {"naughty",
         [](Motion& m, double&, const PoseClock& k, const Pet&) {
             const double e = ease(env(k.p, 0.2, 0.15));
             m.lid = std::max(m.lid, 0.4 * e);
             m.rot = 0.05 * std::sin(11 * k.P) * e;
             m.dx = 2 * std::sin(11 * k.P) * e;
             m.sy *= 1 - 0.03 * e;
         }},
        {"spin",
         [](Motion& m, double&, const PoseClock& k, const Pet&) {
             m.lift += 16 * std::sin(kPi * k.p);
             m.rot = 0.03 * std::sin(2 * kPi * k.p);
         }},
        {"tailwag", flutter},
        {"flutter", flutter},
    };
    return kCurves;
}

// Breathing, hovering, sleep and bed, typing and blinking: every mode starts here.
void baseLayer(Motion& m, const Pet& pet) {
    const double T = pet.t;
    const double h = pet.c.hover;
    const double B = pet.bed;
    if (h > 0) {
        m.lift = h + 5 * std::sin(2 * T) + 1.5 * std::sin(3.3 * T);
        m.shadow = 0.7;
    }
    double a;
    double b;
    if (pet.mode == Mode::sleep) {
        a = 0.018 * std::sin(1.3 * T);
        b = 0.03 * std::sin(1.3 * T);
        m.lid = std::min(1.6 * B, 1.0);
        m.bed = B;
        m.rot = -0.05 * (1 - B);
        m.zzz = true;
        if (h > 0) m.lift = (0.55 * h + 4 * std::sin(1.1 * T)) * (1 - B);
    } else {
        a = 0.01 * std::sin(2.3 * T);
        b = 0.016 * std::sin(2.3 * T);
        m.rot = 0.012 * std::sin(0.9 * T);
        if (B > 0.01) {
            m.lid = std::min(1.2 * B, 1.0);
            m.bed = B;
            if (h > 0) m.lift = (1 - B) * h;
        } else {
            m.lid = 0;
            m.bed = 0;
        }
    }
    m.sy = 1 + b;

    const double A = pet.typingA;
    if (A > 0.01) {
        const double p0 = pet.pawPress[0];
        const double p1 = pet.pawPress[1];
        m.sy *= 1 - 0.025 * (p0 + p1) * A;
        m.rot += 0.03 * (p0 - p1) * A;
        const double typingLift = 0.1 * pet.c.heightPt - 8 - 3 * std::max(p0, p1);
        m.lift = h > 0 ? m.lift * (1 - A) + typingLift * A : m.lift + typingLift * A;
    }
    m.sx = 1 - a;
    if (pet.blinkT >= 0 && pet.mode != Mode::sleep) {
        m.lid = std::max(m.lid, std::sin(kPi * pet.blinkT / 0.2));
    }
}

// Dragging and walking; returns the gain the mode asks for.
double modeLayer(Motion& m, const Pet& pet) {
    if (pet.mode == Mode::drag) {
        m.rot = clamp(0.0012 * pet.vx, -0.35, 0.35);
        m.sx = 0.97;
        m.sy = 1.05;
        m.shadow = 0.4;
        return 3;
    }
    if (pet.mode == Mode::walk && pet.c.hover > 0) {
        m.lift = pet.c.hover + 7 * std::sin(3 * pet.t);
        m.rot = -0.1 * pet.walkDir * pet.amp;
        m.shadow = 0.7;
        return 2.5;
    }
    if (pet.mode == Mode::walk) {
        m.legAmt = pet.amp;
        m.legPhase = pet.phase / 2;
        m.rot = 0.05 * std::sin(pet.phase / 2) * pet.amp;
        return 2.4;
    }
    return 1;
}

// The motion record of the pet's state and, in `g`, the swing gain that state asks for.
Motion shape(const Pet& pet, double& g) {
    Motion m;
    baseLayer(m, pet);
    g = modeLayer(m, pet);
    if (pet.mode == Mode::pose) {
        const auto& curves = poseCurves();
        const auto curve = curves.find(pet.poseName);
        if (curve != curves.end()) {
            const PoseClock clock{pet.t, pet.poseT, pet.poseDur,
                                  clamp(pet.poseT / pet.poseDur, 0, 1)};
            curve->second(m, g, clock, pet);
        }
    }
    return m;
}

}  // namespace

Motion Pet::motion() const {
    double g = 1;
    Motion m = shape(*this, g);
    m.gain = gainOn ? gainS : g;
    return m;
}

double Pet::gainAsked() const {
    double g = 1;
    shape(*this, g);
    return g;
}

}  // namespace pets
