#pragma once
// Every pose the pet plays, one row each, with all that the layers ask of a pose by name: how
// long it plays, whether the pet picks it by itself, the sounds it borrows, the prop drawn
// with it, the effect drawn over it and its animation curve. A name without a row is no pose:
// it plays for 1.2 s with neither curve, prop, effect nor sound of its own.

#include <span>
#include <string>
#include <string_view>

#include "pet/motion.h"

namespace pets {

class Pet;

// What a pose curve reads: T = pet time, P = pose time, D = pose length, p = P / D clamped.
struct PoseClock {
    double T;
    double P;
    double D;
    double p;
};

// Adds the pose's shape to `m` (laid down by the base and mode layers) and may raise the swing
// gain `g` that the mode asked for.
using PoseCurve = void (*)(Motion& m, double& g, const PoseClock& k, const Pet& pet);

// The prop the renderer draws with a pose.
enum class PoseProp { none, eat, ball, hug, blanket, bubble, butterfly, kiss, confetti };
// The effect the renderer draws over a pose seen from the front.
enum class PoseEffect { none, zap, halo, headphones };

struct PoseInfo {
    std::string_view name;
    double seconds;               // how long it plays
    bool selfChosen = true;       // the pet may pick it by itself when its character lists it
    std::string_view sound = {};  // the event whose sounds it borrows if the character has none
    std::string_view sharedFile = {};  // a shared sound file it plays whatever the character
    PoseProp prop = PoseProp::none;
    PoseEffect effect = PoseEffect::none;
    PoseCurve curve;
};

// Every row.
std::span<const PoseInfo> allPoses();
// The row of pose `name`; null when there is none.
const PoseInfo* findPose(std::string_view name);
// Seconds; 1.2 for a name without a row.
double poseDuration(const std::string& name);

}  // namespace pets
