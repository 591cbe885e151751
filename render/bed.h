#pragma once
// The bed of the sleep scene: a pillow under the head (drawn before the body) and a blanket
// over the lying body (drawn after it). Placed from the anchor `cx` and the ground line
// `groundY` only (view points, y up): the bed ignores the body's shift and lift.

#include "character/char.h"
#include "render/art_store.h"
#include "render/canvas.h"

namespace pets::Painter {

// The pillow at bed amount `bed` (0 … 1); it is opaque from 2/3 on. Opaque, it is drawn
// from a picture kept in `store`, as it is while the pet sleeps.
void pillow(Canvas& g, ArtStore& store, const Char& c, double bed, double cx, double groundY);
// The blanket at amount `amount` (0 … 1); it is at full strength from 2/3 on, and drawn from
// a picture kept in `store` then.
void blanket(Canvas& g, ArtStore& store, const Char& c, double amount, double cx, double groundY);

}  // namespace pets::Painter
