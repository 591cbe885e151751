#pragma once
// The effects of single poses, drawn in the body's point space (they follow its shift,
// rotation and squash): headphones ("music"), lightning ("zap") and a glowing halo ("halo").
// `x` is the anchor line and `base` the ground line raised with the body, view points.

#include "character/char.h"
#include "pet/motion.h"
#include "render/art_store.h"
#include "render/canvas.h"

namespace pets {
class Pet;
}

namespace pets::Painter {

// Headphones over the head, fading in over 0.45 s and out over the pose's last 0.4 s.
void headphones(Canvas& g, const Char& c, const Motion& m, const Pet& pet, double x, double base);
// A bolt between the first two spark tips and sparks from every tip, changing 18 times a
// second; nothing for a character without tips.
void zapFX(Canvas& g, ArtStore& store, const Char& c, const Motion& m, const Pet& pet, double x,
           double base);
// Pulsing rings, a disc and six twinkling stars at the character's halo; nothing without a
// halo or front artwork.
void haloFX(Canvas& g, ArtStore& store, const Char& c, const Motion& m, const Pet& pet, double x,
            double base);

}  // namespace pets::Painter
