/*
 * Switches the pet between idling, walking, posing and sleeping by setting the mode together with
 * the fields it relies on; nothing here advances a walk or a pose in time. Some switches report
 * themselves as events, while going idle, walking to a target and falling asleep unprompted stay
 * silent.
 */
#include "pet/pet.h"

#include <cmath>
#include <utility>

#include "pet/pose_table.h"

namespace pets {

Pet::Pet(Char character, std::shared_ptr<Random> rng)
    : char_(std::make_shared<const Char>(std::move(character))), rng_(std::move(rng)) {
    nextIdle = rng_->uniform(14, 30);
}

double Pet::walkSpeed() const {
    if (c().hover > 0 || c().sideLegs.empty()) return 62 * size;
    return c().legStride * 4.4 * (c().heightPt / frontPixels.value_or(1000) * c().sideRel) * size;
}

void Pet::setIdle() {
    mode = Mode::idle;
    walkLeft = 0;
    autoSlept = false;
    walkTarget.reset();
}

void Pet::startWalkTo(double targetX) {
    // Nearer than 4 pt the mode stays as it is and only the flag is raised, which the caller has
    // to clear.
    if (std::abs(targetX - x) < 4) {
        arrived = true;
        return;
    }
    const double d = targetX > x ? 1 : -1;
    walkDir = d;
    mode = Mode::walk;
    walkLeft = 40;
    turnTarget = d;
    lastSide = d;
    walkTarget = targetX;
}

void Pet::startPose(std::string name, bool user) {
    mode = Mode::pose;
    poseName = name;
    poseT = 0;
    bites = 0;
    if (user) report(name);
    poseDur = poseDuration(name);
    if (name == "ponder") chinNow = c().chinRest.has_value() && rng_->coin();
}

void Pet::startWalk(double dir, double duration) {
    report("walk");
    mode = Mode::walk;
    walkDir = dir;
    walkLeft = duration;
    turnTarget = dir;
    lastSide = dir;
}

void Pet::toggleSleep() {
    if (mode == Mode::sleep) {
        report("wake");
        setIdle();
    } else {
        report("sleep");
        mode = Mode::sleep;
        autoSlept = false;
    }
}

void Pet::autoSleep() {
    mode = Mode::sleep;
    // Tells this sleep from one chosen through toggleSleep(), which clears the flag.
    autoSlept = true;
}

void Pet::keystroke() {
    lastKeyT = t;
    kick = 1;
    keyIdx = rng_->index(30);
    // Flips between 0 and 1, so successive keys press alternate paws.
    pawSide = 1 - pawSide;
    pawPress[static_cast<std::size_t>(pawSide)] = 1;
}

}  // namespace pets
