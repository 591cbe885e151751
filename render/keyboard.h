#pragma once
// The typing scene: a keyboard of two keys under the body, following the typing amount and
// the paws' press depths, and (for characters without two drawn front legs) two paws over
// the keys. View points, y up; the keyboard ignores the body's shift, the paws follow it.

#include "character/char.h"
#include "pet/motion.h"
#include "render/art_store.h"
#include "render/canvas.h"

namespace pets {
class Pet;
}

namespace pets::Painter {

// The keyboard's height in points.
inline double kbH(const Char& c) {
    return 0.1 * c.heightPt;
}

void keyboard(Canvas& g, ArtStore& store, const Char& c, const Pet& pet, double cx, double groundY);
void paws(Canvas& g, ArtStore& store, const Char& c, const Pet& pet, const Motion& m, double cx,
          double groundY);

}  // namespace pets::Painter
