/*
 * Brings a pet to a chosen moment by playing it there, not by setting its state directly. stage()
 * places the pet, starts the activity once and then calls playFrame() for each 60 Hz frame up to
 * the shot's time; a caller may go on with playFrame() from the next index. Activities that need
 * input while they last, typing and dragging, get it in playFrame() before each step.
 */
#include "tools/petpreview/shot.h"

#include <cmath>
#include <cstdio>
#include <utility>

namespace pets::preview {

namespace {

constexpr double kFrame = 1.0 / 60;

void begin(Pet& pet, const Shot& shot) {
    switch (shot.activity) {
        case Activity::pose:
            pet.startPose(shot.pose, false);
            break;
        case Activity::walk:
            // Only the sign of the turn counts: 0.2 walks with 1, while 0, a negative turn or none
            // walks with -1.
            pet.startWalk(shot.turn.value_or(-1) > 0 ? 1 : -1, 60);
            break;
        case Activity::drag:
            pet.mode = Mode::drag;
            break;
        case Activity::sleep:
            pet.autoSleep();
            break;
        case Activity::idle:
        // Nothing to start: the keystrokes come from playFrame(), the first at frame 0.
        case Activity::typing:
            break;
    }
}

// One frame as the app plays it: the eyes ease towards the gaze, then the pet steps.
void appFrame(Pet& pet, const Shot& shot) {
    pet.lookTowards(shot.gaze, kFrame);
    pet.step(kFrame);
    // Set after the step, and target along with value, so whatever the step did to the facing does
    // not show.
    if (shot.turn) pet.turn = pet.turnTarget = *shot.turn;
}

}  // namespace

std::optional<Activity> activityNamed(const std::string& name) {
    static const std::pair<const char*, Activity> kNames[] = {
        {"idle", Activity::idle}, {"walk", Activity::walk},   {"pose", Activity::pose},
        {"drag", Activity::drag}, {"sleep", Activity::sleep}, {"typing", Activity::typing}};
    for (const auto& [text, activity] : kNames) {
        if (name == text) return activity;
    }
    return std::nullopt;
}

std::string caption(const Shot& shot) {
    // Indexed by the enum's value, so the order must stay that of Activity.
    static const char* const kNames[] = {"idle", "walk", "pose", "drag", "sleep", "typing"};
    std::string text =
        shot.activity == Activity::pose ? shot.pose : kNames[static_cast<int>(shot.activity)];
    char time[32];
    std::snprintf(time, sizeof time, " %.2f s", shot.time);
    text += time;
    if (shot.turn) {
        std::snprintf(time, sizeof time, " turn %+.2f", *shot.turn);
        text += time;
    }
    return text;
}

void stage(Pet& pet, const Shot& shot) {
    pet.x = 1000;
    pet.screenMin = 0;
    pet.screenMax = 2000;
    begin(pet, shot);
    // Rounded, because the division may land just under a whole number and truncation would then
    // lose a frame.
    const int steps = static_cast<int>(std::lround(shot.time / kFrame));
    for (int i = 0; i < steps; ++i)
        playFrame(pet, shot, i);
    // With a time of 0 no frame is played, and this alone applies the fixed facing.
    if (shot.turn) pet.turn = pet.turnTarget = *shot.turn;
}

void playFrame(Pet& pet, const Shot& shot, int frame) {
    // A key at frames 0, 8, 16 and so on makes 7.5 keystrokes a second.
    if (shot.activity == Activity::typing && frame % 8 == 0) pet.keystroke();
    if (shot.activity == Activity::drag) pet.vx = shot.dragSpeed;
    appFrame(pet, shot);
}

}  // namespace pets::preview
