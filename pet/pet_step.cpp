// The per-frame simulation: timers, smoothing, the self-chosen poses, walking and the
// playing out of poses, in one fixed order.
#include <cmath>
#include <numbers>

#include "pet/math.h"
#include "pet/pet.h"
#include "pet/pose_table.h"

namespace pets {

namespace {

constexpr double kTau = 2 * std::numbers::pi;

// Whether the pet may pick the listed pose `name` by itself (a name without a row may).
bool selfChosen(const std::string& name) {
    const PoseInfo* pose = findPose(name);
    return !pose || pose->selfChosen;
}

}  // namespace

Vec2 Pet::butterfly(double s) {
    // At s = 0 this gives about (0.19, 0.55). Over time x stays within ±0.5 and y between 0.38 and
    // 0.72, the ranges stepPose rescales for the eyes. The butterfly pose's curve repeats the x
    // sine for its lean, so change both together.
    return {0.5 * std::sin(1.25 * s + 0.4), 0.17 * std::sin(2.1 * s) + 0.55};
}

void Pet::updateTurn(double dx, double dy, double /*dt*/) {
    const double d = std::hypot(dx, dy);
    // Between 130 and 230 points neither branch runs and the old target stays, so a pointer
    // hovering near one limit cannot make the pet flip back and forth.
    if (d > 230) {
        // A pointer almost straight above or below keeps the last side: dx = -20, dy = 300 turns
        // the pet to lastSide, whatever the sign of dx.
        if (std::abs(dx) > 40) lastSide = dx < 0 ? -1 : 1;
        turnTarget = lastSide;
    } else if (d < 130) {
        turnTarget = 0;
    }
}

Vec2 Pet::gazeTowards(double dx, double dy) {
    // tanh alone only nears 1; the factor 1.15 lets the eyes reach full deflection at about 226
    // points, where the clamp takes over. At 170 points the result is about 0.88.
    return {clamp(1.15 * std::tanh(dx / 170), -1, 1), clamp(1.15 * std::tanh(dy / 170), -1, 1)};
}

void Pet::lookTowards(Vec2 target, double dt) {
    if (gazeOverride) {
        target = *gazeOverride;
    } else if (typingA > 0.3 && mode == Mode::idle) {
        target = {0, 0};
    }
    approach(gazeX, target.x, 10, dt);
    approach(gazeY, target.y, 10, dt);
}

void Pet::step(double dt) {
    // The swing eases towards the gain of the state the step starts from (the one last
    // shown); before the first step there is nothing to ease from.
    gainTarget = gainAsked();
    if (!gainOn) gainS = gainTarget;
    gainOn = true;

    // The mode is taken before anything below can change it, so bed and typing follow the state
    // the step began in.
    const Mode m0 = mode;
    t += dt;
    approach(bed, m0 == Mode::sleep ? 1 : 0, 2.4, dt);

    const bool typing = m0 == Mode::idle && t - lastKeyT < 2.5;
    approach(typingA, typing ? 1 : 0, 6, dt);
    decay(kick, 11, dt);
    decay(pawPress[0], 8, dt);
    decay(pawPress[1], 8, dt);
    if (typing) {
        // The total survives a short pause: it is cleared only once typingA has faded below 0.05,
        // which is also when a long enough spell leads to "ponder".
        typingTotal += dt;
    } else if (typingA < 0.05) {
        if (typingTotal > 1.5 && mode == Mode::idle) startPose("ponder", false);
        typingTotal = 0;
    }

    approach(gainS, gainTarget, 5, dt);

    nextBlink -= dt;
    if (blinkT >= 0) {
        blinkT += dt;
        if (blinkT > 0.2) {
            blinkT = -1;
            nextBlink = rng_->uniform(2.2, 5.5);
        }
    } else if (nextBlink <= 0) {
        blinkT = 0;
    }

    // This reads the live mode, not m0, so a change made by the typing block above already counts
    // in this step.
    switch (mode) {
        case Mode::idle:
            stepIdleScheduler(dt);
            break;
        case Mode::walk:
            stepWalk(dt);
            break;
        case Mode::pose:
            stepPose(dt);
            break;
        case Mode::drag:
        case Mode::sleep:
            break;
    }

    // Read again because the switch may have ended a walk or pose, or begun one.
    const Mode m1 = mode;
    if (m1 != Mode::walk) {
        approach(amp, 0, 8, dt);
        if (m1 == Mode::drag || m1 == Mode::sleep) turnTarget = 0;
        if ((m1 == Mode::idle && typingA > 0.02) || (m1 == Mode::pose && poseName == "ponder")) {
            turnTarget = 0;
        }
    }
    approach(turn, turnTarget, 8, dt);
    decay(vx, 6, dt);
}

void Pet::stepIdleScheduler(double dt) {
    nextIdle -= dt;
    if (nextIdle > 0) return;
    // Drawn before the list is checked, so a character with no self-chosen pose waits a whole new
    // interval instead of searching on every step.
    nextIdle = rng_->uniform(14, 32);

    std::vector<const std::string*> candidates;
    for (const PoseEntry& pose : c().poses) {
        if (selfChosen(pose.key)) candidates.push_back(&pose.key);
    }
    if (candidates.empty()) return;
    const std::string name =
        *candidates[static_cast<std::size_t>(rng_->index(static_cast<int>(candidates.size())))];
    startPose(name, false);
    if (name == "zap") report("zap");
}

void Pet::stepWalk(double dt) {
    approach(amp, 1, 6, dt);
    phase += dt * kTau * 2.2;
    // Speed scales with amp, so the pet gathers pace from standing instead of jumping to full
    // speed.
    const double v = walkSpeed() * walkDir * dt * amp;
    x += v * (walkTarget ? 1.25 : 1.0);

    // A step can carry x past the target, so the test depends on direction and x is then set
    // exactly onto it.
    if (walkTarget && ((walkDir > 0 && x >= *walkTarget) || (walkDir < 0 && x <= *walkTarget))) {
        x = *walkTarget;
        setIdle();
        arrived = true;
        return;
    }
    walkLeft -= dt;
    if (walkLeft <= 0 || x < screenMin + 60 * size || x > screenMax - 60 * size) setIdle();
}

void Pet::stepPose(double dt) {
    poseT += dt;
    const double p = poseT / poseDur;

    if (poseName == "eat") {
        // Each stage is reported once because bites only rises here. A long step from 0.5 s to 2.0
        // s goes straight to stage 2 and reports a single bite.
        const int stage = poseT >= 2.7 ? 3 : poseT >= 1.8 ? 2 : poseT >= 0.9 ? 1 : 0;
        if (bites < stage) {
            bites = stage;
            report("bite");
        }
    }

    if (poseName == "ball") {
        gazeOverride = Vec2{std::sin(kTau * poseT / 2.4), -0.1};
    } else if (poseName == "butterfly") {
        const Vec2 b = butterfly(poseT);
        gazeOverride = Vec2{clamp(2 * b.x, -1, 1), clamp((b.y - 0.5) / 0.4, -1, 1)};
    } else if (poseName == "ponder") {
        gazeOverride = Vec2{0.25 * std::sin(0.9 * poseT) - 0.55, p < 0.85 ? 0.75 : 0.2};
    } else {
        gazeOverride.reset();
    }

    if (faceDir != 0 && poseName != "spin" && poseName != "look") {
        turnTarget = faceDir;
        lastSide = faceDir;
    }
    if (poseName == "music" && faceDir == 0) turnTarget = 0;
    if (poseName == "spin") {
        // The facing goes right at p = 0.25, front at 0.5 and left at 0.75. Setting turn directly
        // bypasses the smoothing in step(), which would lag behind so quick a turn; min() stops a
        // late last step from starting a second one.
        turnTarget = std::sin(kTau * std::min(p, 1.0));
        turn = turnTarget;
    }
    if (poseName == "look") turnTarget = p < 0.33 ? -1 : p < 0.66 ? 1 : 0;

    if (poseT >= poseDur) {
        // Copied first, so the checks below do not depend on what setIdle leaves in poseName.
        // "happy" starts last, after the idle state and cleared gaze are in place.
        const std::string ended = poseName;
        faceDir = 0;
        if (ended == "music") report("stopSound");
        setIdle();
        nextIdle = rng_->uniform(14, 32);
        gazeOverride.reset();
        if (ended == "eat") startPose("happy", true);
    }
}

}  // namespace pets
