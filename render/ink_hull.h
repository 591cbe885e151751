#pragma once
// The convex outline of an artwork image's ink (ArtOutline, render/placement.h).

#include <QImage>

#include "render/placement.h"

namespace pets {

// The outline of the pixels of `img` (premultiplied ARGB) that are not fully transparent:
// the convex hull of their squares, with the corners that lie less than half a sprite pixel
// inside the line between their neighbours dropped. An empty hull when the image has no ink.
ArtOutline inkHull(const QImage& img);

}  // namespace pets
