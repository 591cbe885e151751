#pragma once
// The objects some poses play with, drawn in front of the body as vector shapes: a biscuit
// ("eat"), a ball, a plush toy ("hug"), a blanket, soap bubbles, a butterfly, a flying kiss
// and confetti. Each is a pure function of the pose's time.

#include "character/char.h"
#include "pet/motion.h"
#include "render/canvas.h"

namespace pets {
class Pet;
}

namespace pets::Painter {

// Draws the prop of the current pose, if it has one (nothing outside `pose` mode), about the
// anchor `cx` and the ground line `groundY` (view points). The canvas state is restored.
void props(Canvas& g, const Char& c, const Pet& pet, const Motion& m, double cx, double groundY);

}  // namespace pets::Painter
