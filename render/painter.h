#pragma once
// One frame of the pet: the ground shadow, the bed, the keyboard, the body (front or side
// view), the blanket, the overlays, the typing paws, the pose's props and effects, in that
// order (later layers cover earlier ones). Keeps no state of its own; the store's caches
// are the only memory between frames.

#include "pet/motion.h"
#include "pet/window_geometry.h"
#include "render/art_store.h"
#include "render/canvas.h"

namespace pets {
class Pet;
}

namespace pets::Painter {

// Paints one frame of `pet` over an empty canvas, with the body's anchor line on `cx` and
// its ground line on `groundY` (view points). Computes the pet's motion record once; only
// reads the pet. Leaves the canvas state as it found it.
void draw(Canvas& g, const Pet& pet, ArtStore& store, double cx = kPetCx,
          double groundY = kGroundY);

// The layers of one frame for the motion record `m` of this instant.
void compose(Canvas& g, const Pet& pet, const Motion& m, ArtStore& store, double cx,
             double groundY);

}  // namespace pets::Painter
