#pragma once
// Puts the pet's rendered frames on its window.

#include <QImage>
#include <QPoint>
#include <QRect>

namespace pets {

class FramePresenter {
  public:
    virtual ~FramePresenter() = default;
    // Shows the part `area` of `frame` (device pixels of the frame, inside the frame and the
    // part the window shows) in the window, whose top-left shows the frame's device pixel
    // `windowAt`. Also what an expose of the window asks for again.
    virtual void present(const QImage& frame, const QRect& area, QPoint windowAt) = 0;
};

}  // namespace pets
