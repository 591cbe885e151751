#pragma once
// The pet's silhouette in a frame, for the window's shape where no compositor blends the
// window's transparent pixels.

#include <QImage>
#include <QRect>
#include <vector>

namespace pets {

// Horizontal runs of points whose pixel (sampled at each point's top-left device pixel) is at
// least half opaque, one-point-high rectangles in window points. (Measured on a frame of
// the pet: about 0.1 ms, where QImage::createAlphaMask and QRegion(QBitmap) take about 2 ms.)
// `runs` is reused from frame to frame, so a steady frame allocates nothing.
void silhouetteRuns(const QImage& frame, std::vector<QRect>& runs);

}  // namespace pets
