#pragma once
// Whole frames of the pet window rendered into an image, so that the app can draw them off
// the GUI thread and blit the result. Uses QImage and QPainter only.

#include <QImage>

#include "render/art_store.h"

namespace pets {

class Pet;

// The pet window's size in points.
inline constexpr double kWinW = 340;
inline constexpr double kWinH = 380;

// Renders one frame of `pet` (window-sized, transparent background) into `image` at
// `devicePixelRatio` device pixels per point, at least 1 (as on every screen). `image` is reused
// while its size, format and ratio fit, so a steady frame allocates no image; keep no other copy of
// it across frames (a shared image is copied before it is painted). Safe on a worker thread as long
// as no other thread touches `pet`, `store` or `image` meanwhile.
void renderFrame(QImage& image, Pet& pet, ArtStore& store, double devicePixelRatio);

}  // namespace pets
