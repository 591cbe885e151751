#pragma once
// The animation parameters of one instant, derived from the pet's state by Pet::motion()
// and applied by the renderer. Lengths are points, angles radians, amounts 0 … 1.

#include <string>

namespace pets {

struct Motion {
    double lift = 0;      // body raised; also shrinks the shadow
    double sx = 1;        // horizontal body scale
    double sy = 1;        // vertical body scale
    double rot = 0;       // body rotation about the pivot
    double dx = 0;        // horizontal body shift
    double gain = 1;      // multiplier on the flapping appendages' swing
    double lid = 0;       // eyelid closure, 1 = closed
    bool happy = false;   // eyes drawn as happy arcs
    bool zzz = false;     // sleeping Z's
    double shadow = 1;    // ground shadow width and opacity factor
    double chin = 0;      // chin-rest prop amount
    double legAmt = 0;    // walking leg amount
    double legPhase = 0;  // walking leg swing phase
    double blush = 0;
    double hearts = 0;
    double notes = 0;     // music notes shown above a small threshold
    double bang = 0;      // exclamation mark
    double question = 0;  // question mark
    double bed = 0;       // pillow, blanket and lying down
    double pivot = 0.3;   // rotation pivot height, fraction of the body's displayed height
    std::string icon;     // emoji above the head; empty = none
    double iconA = 0;     // icon amount, shown above a small threshold
};

}  // namespace pets
