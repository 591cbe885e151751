#include "app/frame_admission.h"

#include "app/qt_desktop.h"
#include "app/trace_hooks.h"

namespace pets {

bool FrameAdmission::operator()(double ratio) {
    const bool dark = desktop_.screenDark();
    if (dark != dark_) {
        dark_ = dark;
        traceFramesHeld(dark);
    }
    // The gate still holds the picture last shown, which is what the screen shows again.
    return !dark && gate_.admit(pet_, ratio);
}

}  // namespace pets
