#pragma once
// The eyes: moves the painted pupils with the gaze, closes the lids for blinks, sleep and
// happy arcs, and blushes the cheeks, by repainting small areas of the front artwork with
// textures cut from the artwork itself.

#include "character/char.h"
#include "pet/motion.h"
#include "render/art_store.h"
#include "render/canvas.h"

namespace pets {
class Pet;
}

namespace pets::Painter {

// Draws in the front artwork's sprite pixels (y down) on top of the body; nothing when the
// front artwork is missing. The canvas state is restored on return.
void eyes(Canvas& g, ArtStore& store, const Char& c, const Pet& pet, const Motion& m);

}  // namespace pets::Painter
