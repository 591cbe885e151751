#pragma once
// Where a frame has ink: the pet window sends the server only the part of a frame the pet
// covers (in this frame or the last).

#include <QImage>
#include <QRect>

namespace pets {

// The smallest rectangle, in device pixels, holding every pixel of `frame` (32 bits a pixel,
// premultiplied) that is not fully transparent; an empty rectangle when there is none.
QRect inkBounds(const QImage& frame);
// The same in `frame`'s points (at its device pixel ratio), with a point around it for the
// edges' antialiasing at any ratio; empty where the frame draws nothing.
QRect inkInPoints(const QImage& frame);
// The device pixels a rectangle of points covers at `ratio`.
QRect toDevicePixels(const QRect& points, double ratio);

}  // namespace pets
