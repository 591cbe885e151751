#pragma once
// A moment of the pet to preview: a mode (or a pose), how long it has been going on, the
// facing and the gaze. stage() gets a fresh pet there by playing it at 60 Hz frame by frame
// as the app does.

#include <optional>
#include <string>

#include "character/char.h"
#include "pet/pet.h"

namespace pets::preview {

enum class Activity { idle, walk, pose, drag, sleep, typing };

struct Shot {
    Activity activity = Activity::idle;
    std::string pose = {};            // the pose played in Activity::pose
    double time = 0;                  // seconds into the activity
    std::optional<double> turn = {};  // facing held fixed, -1 … 1; unset: the pet's own
    Vec2 gaze{0.3, 0.2};              // where the eyes turn, unless the pose sets its own
    double dragSpeed = 300;           // points per second in Activity::drag
};

// "idle", "walk", "pose", "drag", "sleep", "typing"; none for any other text.
std::optional<Activity> activityNamed(const std::string& name);
// A short caption: the pose or activity and the time.
std::string caption(const Shot& shot);

// Runs `pet` (fresh, standing at x = 1000 on a 2000-point desktop) into `shot`.
void stage(Pet& pet, const Shot& shot);
// One more 60 Hz frame of `shot`'s activity, the `frame`th since it began.
void playFrame(Pet& pet, const Shot& shot, int frame);

}  // namespace pets::preview
