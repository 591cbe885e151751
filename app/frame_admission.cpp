#include "app/frame_admission.h"

#include "app/qt_desktop.h"
#include "app/trace_hooks.h"

namespace pets {

bool FrameAdmission::unseen() const {
    return desktop_.screenDark() || desktop_.windowUnseen();
}

bool FrameAdmission::operator()(double ratio) {
    const bool held = unseen();
    if (held != held_) {
        held_ = held;
        traceFramesHeld(held);
    }
    // The gate still holds the picture last shown, which is what the screen shows again.
    return !held && gate_.admit(pet_, ratio);
}

bool FrameAdmission::wouldAdmit(const Pet& pet, double ratio) const {
    return !unseen() && gate_.wouldAdmit(pet, ratio);
}

}  // namespace pets
