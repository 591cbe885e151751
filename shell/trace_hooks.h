#pragma once
// Instrumentation for the end-to-end tests, switched on by the environment variable
// PETS_TRACE: one line on standard output for every rebuild of the status menu ("menu " and
// its top-level titles joined by "|"), for every sound cue played ("sound " and the
// file's base name) and when frames stop and start again because nothing of the pet could be
// seen (the screen went dark, its window was covered or off every screen) and then could
// ("frames held", "frames resumed"); and what the pet's eyes and paws follow: "eyes left" or
// "eyes right" each time its gaze goes over to that side, "typing" each time it starts to type
// along with the user.

#include <memory>

#include "app/menu.h"
#include "pet/pet.h"
#include "pet/sound_out.h"

namespace pets {

// `item` and `out` themselves when PETS_TRACE is not set, else wrappers that also print.
std::shared_ptr<StatusItem> traced(std::shared_ptr<StatusItem> item);
std::shared_ptr<SoundOut> traced(std::shared_ptr<SoundOut> out);
// Prints "frames held" or "frames resumed" when PETS_TRACE is set.
void traceFramesHeld(bool held);
// "quiet on" / "quiet off": the desktop asks for quiet (do not disturb), or no longer.
void traceQuiet(bool on);
// Prints what changed of the gaze's side, the typing and the pose ("pose NAME" as one starts)
// since the last call, when PETS_TRACE is set; called after each frame step.
void traceLook(const Pet& pet);

}  // namespace pets
