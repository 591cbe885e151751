/*
 * Decides per tick whether the pet's picture needs drawing, and draws it. Two gates keep the last
 * admitted picture: gate_ for the real ticks, lookGate_ for ticks tried ahead, which starts as a
 * copy of gate_ so that looking ahead never alters what counts as shown.
 */
#include "shell/pet_frames.h"

#include "pet/pet.h"
#include "render/art_store.h"
#include "render/frame_renderer.h"
#include "shell/qt_desktop.h"
#include "shell/trace_hooks.h"

namespace pets {

PetFrames::PetFrames(const QtDesktop& desktop, const Pet& pet, ArtStore& store)
    : desktop_(desktop), pet_(pet), store_(store), gate_(&store), lookGate_(&store) {}

bool PetFrames::unseen() const {
    return desktop_.screenDark() || desktop_.windowUnseen();
}

bool PetFrames::due(double ratio) {
    const bool held = unseen();
    // Traces only the change between held and drawn, not every tick.
    if (held != held_) {
        held_ = held;
        traceFramesHeld(held);
    }
    // The gate still holds the picture last shown, which is what the screen shows again.
    return !held && gate_.admit(pet_, ratio);
}

std::optional<FrameKey> PetFrames::shownKey() const {
    const FrameProbe* shown = gate_.shown();
    if (!shown) return std::nullopt;
    return keyOf(pet_, *shown);
}

std::optional<FrameKey> PetFrames::dueAhead(const Pet& pet, double ratio) {
    if (unseen()) return std::nullopt;
    FrameProbe probe = probeFrame(pet, pet.motion(), ratio, &store_);
    FrameKey key = keyOf(pet, probe);
    // The key is taken before this line because the probe is moved into the gate.
    if (!lookGate_.admit(std::move(probe))) return std::nullopt;
    return key;
}

void PetFrames::paint(const Pet& pet, QImage& target, double ratio) const {
    renderFrame(target, pet, store_, ratio);
}

}  // namespace pets
