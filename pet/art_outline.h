#pragma once
// The outline of an artwork image's ink, for estimating from the motion alone how far the
// drawn body moves: under any affine map, no point of a convex polygon moves further than
// the farthest-moving of its corners.

#include <vector>

#include "character/char.h"

namespace pets {

struct ArtOutline {
    double width = 0;  // the image's size, sprite pixels
    double height = 0;
    // A convex polygon around the pixels that are not fully transparent (no ink lies further
    // than half a sprite pixel outside it), corners in sprite pixels (origin at the image's
    // top-left, y down), in order round it.
    std::vector<Vec2> hull;
};

}  // namespace pets
