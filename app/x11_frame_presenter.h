#pragma once
// Shows the pet's frames in its X window with requests on Qt's own X connection: the changed
// part of a frame goes with PutImage straight into the window, with no repaint by Qt, no
// backing store and no round trip per frame (errors come back as Qt's X events). For windows
// whose pixels take a frame's premultiplied ARGB words as they are: 32 bits a pixel in this
// machine's byte order (depth 32, and depth 24, whose top byte the server ignores).

#include <xcb/xcb.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "app/frame_presenter.h"

namespace pets {

class X11FramePresenter final : public FramePresenter {
  public:
    // For the X window `window`, made already; null where its pixels do not fit (or not on
    // X11).
    static std::unique_ptr<X11FramePresenter> forWindow(std::uintptr_t window);
    ~X11FramePresenter() override;
    X11FramePresenter(const X11FramePresenter&) = delete;
    X11FramePresenter& operator=(const X11FramePresenter&) = delete;

    void present(const QImage& frame, const QRect& area, QPoint windowAt) override;

  private:
    X11FramePresenter(xcb_connection_t* c, xcb_window_t window, std::uint8_t depth);

    xcb_connection_t* c_;
    xcb_window_t window_;
    xcb_gcontext_t gc_;
    std::uint8_t depth_;
    std::uint32_t maxRequestBytes_;
    std::vector<std::uint32_t> rows_;  // the rows of one request, reused
};

}  // namespace pets
