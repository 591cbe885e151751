#pragma once
// The fixed rules of two pets together: which events are announced to the partner, how a pet
// answers them, and where a pet goes to step aside, to answer a call or to hug. Positions are
// global x positions in points; `lo` and `hi` are the pet's screen limits.

#include <optional>
#include <string>

namespace pets::Pair {

// Whether an event of this name is announced to the partner.
bool reactable(const std::string& event);
// The pose that answers the partner's event, or none; `me`, the own id, changes nothing.
std::optional<std::string> reaction(const std::string& event, const std::string& me);

struct JointStep {
    std::string pose;     // played by the pet that starts the action
    std::string command;  // sent to the partner
};
// The first step of the joint action "greet", "dance", "music" or "tease", for a character
// with the "naughty" pose or without it; none for any other action.
std::optional<JointStep> jointStep(const std::string& action, bool naughty);
// The pose that answers the partner's command "greet", "dance", "music", "teased" or
// "reconcile"; none for any other command.
std::optional<std::string> answer(const std::string& command);

// How big the two pets stand (Pet::size of each): a distance between them grows with the
// mean of both sizes, one from the screen's limits with the pet's own.
struct Sizes {
    double own = 1;
    double partner = 1;
    double between() const { return (own + partner) / 2; }
};

// Which way a pet at `x` steps aside from a partner at `px`: away from it, or, when the two
// stand level (within 1 pt), left for the greater id and right for the other.
double apartDir(double x, double px, bool greaterId);
// Where a pet stepping aside in direction `d` stops: 175 pt beyond the partner, on the
// partner's other side when that falls within 90 pt of a limit, clamped 90 pt inside them
// (both distances at size 1).
double apartTarget(double px, double d, double lo, double hi, Sizes sizes = {});
// Where a pet at `x` called by a partner at `cx` goes: 175 pt from it on the side the pet is
// on, or on the other side when that falls within 90 pt of a limit; never clamped.
double callTarget(double x, double cx, double lo, double hi, Sizes sizes = {});

struct HugTargets {
    double own;
    double partner;
};
// Each pet of a hug stops 52 pt (at its size) from the midpoint, on its own side.
HugTargets hugTargets(double x, double px, Sizes sizes = {});

}  // namespace pets::Pair
