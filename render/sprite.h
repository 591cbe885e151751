#pragma once
// The body compositor: draws the character's body from one artwork image with its flapping
// appendages, stepping or typing legs, the chin-rest prop and (front view) the eyes. Holes
// are cut where the moving parts are and filled again with animated slices, all of them
// cached in the store.

#include <string>

#include "character/char.h"
#include "pet/motion.h"
#include "render/art_store.h"
#include "render/canvas.h"

namespace pets {
class Pet;
}

namespace pets::Painter {

// Which artwork the body is drawn from and how it is turned.
struct BodyView {
    const std::string& name;  // artwork name: the front or the side view
    bool front;
    double alpha;  // opacity of the whole body, 0 … 1
    bool flip;     // mirrored horizontally about the anchor line
    double xs;     // horizontal squash factor, 0.5 … 1
};

// The view the body is drawn in for the pet's facing (facingOf(), render/placement.h).
BodyView bodyView(const Pet& pet);

// Draws the body with its anchor line on `cx` and its bottom on `groundY` (view points),
// raised, squashed, turned and laid down as `m` says. Draws nothing when the artwork is
// missing. The canvas state is restored on return.
void sprite(Canvas& g, ArtStore& store, const BodyView& view, const Char& c, const Motion& m,
            const Pet& pet, double cx, double groundY);

}  // namespace pets::Painter
