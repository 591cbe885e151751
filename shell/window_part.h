#pragma once
// The part of the frame a window fitted to the pet covers (under Xwayland, which gives a
// window every click on it): what the frame draws (`drawn`, frame points, in a frame of size
// `frame`), in steps of 16 points so that it changes seldom.

#include <QRect>
#include <QSize>

namespace pets {

QRect fittedPart(const QRect& drawn, QSize frame);

}  // namespace pets
