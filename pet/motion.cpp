// The motion record of an instant, built in three layers: the base (breathing, hovering,
// sleep, typing, blinking), the mode (dragging, walking) and the pose's curve from the pose
// table.
#include <cmath>
#include <numbers>

#include "pet/math.h"
#include "pet/pet.h"
#include "pet/pose_table.h"

namespace pets {

namespace {

constexpr double kPi = std::numbers::pi;

// Breathing, hovering, sleep and bed, typing and blinking: every mode starts here.
void baseLayer(Motion& m, const Pet& pet) {
    const double T = pet.t;
    const double h = pet.c().hover;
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
        const double typingLift = 0.1 * pet.c().heightPt - 8 - 3 * std::max(p0, p1);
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
    if (pet.mode == Mode::walk && pet.c().hover > 0) {
        m.lift = pet.c().hover + 7 * std::sin(3 * pet.t);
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
        if (const PoseInfo* pose = findPose(pet.poseName)) {
            const PoseClock clock{pet.t, pet.poseT, pet.poseDur,
                                  clamp(pet.poseT / pet.poseDur, 0, 1)};
            pose->curve(m, g, clock, pet);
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
