#include "app/pet_frames.h"

#include "app/qt_desktop.h"
#include "app/trace_hooks.h"
#include "render/frame_renderer.h"

namespace pets {

bool PetFrames::unseen() const {
    return desktop_.screenDark() || desktop_.windowUnseen();
}

bool PetFrames::due(double ratio) {
    const bool held = unseen();
    if (held != held_) {
        held_ = held;
        traceFramesHeld(held);
    }
    // The gate still holds the picture last shown, which is what the screen shows again.
    return !held && gate_.admit(pet_, ratio);
}

bool PetFrames::wouldBeDue(const Pet& pet, double ratio) const {
    return !unseen() && gate_.wouldAdmit(pet, ratio);
}

void PetFrames::paint(QImage& target) const {
    renderFrame(target, pet_, store_, target.devicePixelRatio());
}

}  // namespace pets
