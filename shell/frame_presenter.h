#pragma once
// Puts the pet's rendered frames on its window.

#include <QImage>
#include <QPoint>
#include <QRect>
#include <cstdint>

namespace pets {

class FramePresenter {
  public:
    virtual ~FramePresenter() = default;
    // Shows the part `area` of `frame` (device pixels of the frame, inside the frame and the
    // part the window shows) in the window, whose top-left shows the frame's device pixel
    // `windowAt`. Also what an expose of the window asks for again.
    virtual void present(const QImage& frame, const QRect& area, QPoint windowAt) = 0;

    // Frames kept to show later, each by one copy, where the presenter can keep them on the
    // window system's side (keeps()); ids are never 0.
    virtual bool keeps() const = 0;
    // Keeps the part `area` of `frame` (device pixels, inside the frame); 0 where it cannot.
    // May be called from the frame worker thread while the window waits.
    virtual std::uint32_t keep(const QImage& frame, const QRect& area) = 0;
    // Shows the kept frame `id` where present() would show its area.
    virtual void showKept(std::uint32_t id, QPoint windowAt) = 0;
    // Lets the kept frame `id` go.
    virtual void drop(std::uint32_t id) = 0;
};

}  // namespace pets
