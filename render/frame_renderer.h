#pragma once
// Whole frames of the pet window rendered into an image, so that the app can render them
// off the GUI thread and blit the result. Uses QImage and QPainter only.

#include <QImage>

#include "pet/window_geometry.h"
#include "render/art_store.h"

namespace pets {

class Pet;

// Renders one frame of `pet` (window-sized: kWinW × kWinH points of the pet's drawing times
// its size, transparent background) into `image` at `devicePixelRatio` device pixels per
// screen point, at least 1 (as on every screen). `image` is
// reused while its size, format and ratio fit, so a steady frame allocates no image; keep
// no other copy of it across frames (a shared image is copied before it is painted).
//
// Safe on any thread while no other thread touches `pet`, `store` or `image`. Call it on a
// thread of QThreadPool::globalInstance(): Qt 6.4's raster engine runs its large fills
// inline there, and from any other thread (the GUI thread or a plain std::thread alike)
// hands them to that pool and waits, which made frames 1.5 to 2.2 times slower in
// bench/render_bench.cpp.
void renderFrame(QImage& image, const Pet& pet, ArtStore& store, double devicePixelRatio);

}  // namespace pets
