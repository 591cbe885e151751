#pragma once
// Shows the pet's frames in its X window with requests on Qt's own X connection: the changed
// part of a frame goes straight into the window (through shared memory where the server is on
// this machine, with PutImage otherwise), with no repaint by Qt, no backing store and no round
// trip per frame (errors come back as Qt's X events). For windows whose pixels take a frame's
// premultiplied ARGB words as they are: 32 bits a pixel in this machine's byte order (depth
// 32, and depth 24, whose top byte the server ignores).

#include <xcb/xcb.h>

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include <QRect>
#include <QSize>

#include "shell/frame_presenter.h"
#include "shell/x11_shared_upload.h"

namespace pets {

class X11FramePresenter final : public FramePresenter {
  public:
    // For the X window `window` on `c` (Qt's connection in the app), made already; null where
    // its pixels do not fit (or without a connection).
    static std::unique_ptr<X11FramePresenter> forWindow(xcb_connection_t* c, std::uintptr_t window);
    ~X11FramePresenter() override;
    X11FramePresenter(const X11FramePresenter&) = delete;
    X11FramePresenter& operator=(const X11FramePresenter&) = delete;

    void present(const QImage& frame, const QRect& area, QPoint windowAt) override;
    // Kept frames are pixmaps on the server (of their area's size, rounded up to 32 pixels, or a
    // larger one let go before), shown with CopyArea; at most two are kept spare.
    bool keeps() const override { return true; }
    std::uint32_t keep(const QImage& frame, const QRect& area) override;
    void showKept(std::uint32_t id, QPoint windowAt) override;
    void drop(std::uint32_t id) override;

  private:
    // Sends `part` of `frame` to `drawable` with its top-left at `to`.
    void put(xcb_drawable_t drawable, xcb_gcontext_t gc, const QImage& frame, const QRect& part,
             QPoint to);

    X11FramePresenter(xcb_connection_t* c, xcb_window_t window, std::uint8_t depth,
                      std::unique_ptr<X11SharedUpload> shared);

    xcb_connection_t* c_;
    xcb_window_t window_;
    xcb_gcontext_t gc_;
    std::uint8_t depth_;
    std::unique_ptr<X11SharedUpload> shared_;  // null: every pixel goes with PutImage
    std::uint32_t maxRequestBytes_;
    std::vector<std::uint32_t> rows_;  // the rows of one PutImage request, reused
    struct Pixmap {
        xcb_pixmap_t id = 0;
        QSize size;  // device pixels
    };
    struct Kept {
        Pixmap pixmap;
        QRect area;  // the frame's part it holds, at its top-left
    };
    std::map<std::uint32_t, Kept> kept_;  // by pixmap id
    std::vector<Pixmap> spare_;           // let go, to be used again
    xcb_gcontext_t pixmapGc_ = 0;         // for the pixmaps, made with the first
};

}  // namespace pets
