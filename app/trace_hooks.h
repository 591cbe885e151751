#pragma once
// Instrumentation for the end-to-end tests, switched on by the environment variable
// PETS_TRACE: one line on standard output for every rebuild of the status menu ("menu " and
// its top-level titles joined by "|"), for every sound cue played ("sound " and the
// file's base name) and when frames stop and start again because nothing of the pet could be
// seen (the screen went dark, its window was covered or off every screen) and then could
// ("frames held", "frames resumed").

#include <memory>

#include "app/menu.h"
#include "pet/sound_out.h"

namespace pets {

// `item` and `out` themselves when PETS_TRACE is not set, else wrappers that also print.
std::shared_ptr<StatusItem> traced(std::shared_ptr<StatusItem> item);
std::shared_ptr<SoundOut> traced(std::shared_ptr<SoundOut> out);
// Prints "frames held" or "frames resumed" when PETS_TRACE is set.
void traceFramesHeld(bool held);

}  // namespace pets
