#pragma once
// The effects of single poses, drawn in the body's point space (they follow its shift,
// rotation and squash): headphones ("music"), lightning ("zap") and a glowing halo ("halo").
// `x` is the anchor line and `base` the ground line raised with the body, view points.

#include "character/char.h"
#include "pet/motion.h"
#include "render/art_store.h"
#include "render/canvas.h"
#include "render/sprite.h"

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
// Pulsing rings, a disc and six twinkling stars at the character's halo over the head of the
// view the body is drawn in (narrowed and mirrored as it is); nothing without a halo for
// that view or without its artwork and the front artwork.
void haloFX(Canvas& g, ArtStore& store, const Char& c, const Motion& m, const Pet& pet,
            const BodyView& view, double x, double base);

}  // namespace pets::Painter
