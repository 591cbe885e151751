/*
 * Checks one pet by passing each condition to require(), which prints the reason and aborts.
 * checkPet() tests the stored numbers first, then the ranges of the discrete fields and the
 * optional targets, and only then calls motion() and tests its result. A broken field is therefore
 * reported before the motion is computed from the pet.
 */
#pragma once
// What must hold after every step the pet takes, whatever came in. Aborts with a message on the
// first broken invariant, so a fuzzer reports it as a crash.

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "pet/pet.h"

namespace pets::testing {

// Unlike assert(), this stays active when NDEBUG is defined.
inline void require(bool ok, const char* what) {
    if (ok) return;
    std::fprintf(stderr, "invariant broken: %s\n", what);
    std::abort();
}

// Rejects NaN as well as both infinities. The message is shared by a whole group of values, so it
// does not tell which one failed.
inline void requireFinite(double v, const char* what) {
    require(std::isfinite(v), what);
}

inline void checkPet(Pet& pet) {
    const double fields[] = {
        pet.x,           pet.y,           pet.t,       pet.turn,      pet.turnTarget,
        pet.lastSide,    pet.gazeX,       pet.gazeY,   pet.poseT,     pet.poseDur,
        pet.walkDir,     pet.walkLeft,    pet.phase,   pet.amp,       pet.blinkT,
        pet.nextBlink,   pet.nextIdle,    pet.vx,      pet.screenMin, pet.screenMax,
        pet.bed,         pet.typingA,     pet.kick,    pet.lastKeyT,  pet.typingTotal,
        pet.pawPress[0], pet.pawPress[1], pet.faceDir, pet.gainS,     pet.gainTarget};
    for (double v : fields)
        requireFinite(v, "a Pet field is not finite");
    require(pet.mode >= Mode::idle && pet.mode <= Mode::sleep, "mode out of range");
    // Indices 0 to 29 pass; 30 already aborts.
    require(pet.keyIdx >= 0 && pet.keyIdx < 30, "keyIdx out of range");
    require(pet.pawSide == 0 || pet.pawSide == 1, "pawSide out of range");
    require(pet.bites >= 0 && pet.bites <= 3, "bites out of range");
    // No target is a valid state; only a target that is present must be finite.
    if (pet.walkTarget) requireFinite(*pet.walkTarget, "walkTarget is not finite");
    if (pet.gazeOverride) {
        requireFinite(pet.gazeOverride->x, "gazeOverride is not finite");
        requireFinite(pet.gazeOverride->y, "gazeOverride is not finite");
    }
    const Motion m = pet.motion();
    const double motion[] = {m.lift,   m.sx,       m.sy,     m.rot,      m.dx,    m.gain,   m.lid,
                             m.shadow, m.chin,     m.legAmt, m.legPhase, m.blush, m.hearts, m.notes,
                             m.bang,   m.question, m.bed,    m.pivot,    m.iconA};
    for (double v : motion)
        requireFinite(v, "a Motion field is not finite");
}

}  // namespace pets::testing
