#pragma once
// What became of another program's ask that the pet play one of its poses (its command
// `--react POSE`, or React on its bus name).

namespace pets {

enum class Reaction {
    played,       // the pose plays, with its sound
    asleep,       // the pet sleeps (its user is away) and sleeps on
    unknownPose,  // not a pose of this character
    tooSoon,      // within kReactionGap of the last one played
};

// Seconds that must pass between two poses played for other programs: a few a second at most.
inline constexpr double kReactionGap = 0.3;

}  // namespace pets
