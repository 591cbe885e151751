#pragma once
// A window a test puts over others on an X display, on a connection of its own: override-
// redirect, so no window manager moves or restacks it, and on top of every window when mapped.

#include <QString>

#include "tests/e2e/x_tools.h"

namespace pets::e2e {

class XCover {
  public:
    // An unmapped window at `at` on `display` (":N"): solid black, or with `translucent`
    // a 32-bit (alpha) visual, half transparent.
    XCover(const QString& display, const Geometry& at, bool translucent = false);
    ~XCover();
    XCover(const XCover&) = delete;
    XCover& operator=(const XCover&) = delete;

    // Mapped on top of every other window.
    void show();
    void hide();
    void moveTo(int x, int y);
    // From now on clicks pass through it (an empty input shape, as a compositor's overlay
    // window has).
    void letClicksThrough();
    // Its _NET_WM_WINDOW_OPACITY, 0 … 1, which a compositor blends it with.
    void setOpacity(double opacity);
    // Keeps `height` pixels along the bottom of a screen `width` wide, as a dock does
    // (_NET_WM_STRUT_PARTIAL).
    void reserveBottom(int height, int width);

  private:
    void* display_ = nullptr;  // Display*
    unsigned long window_ = 0;
};

}  // namespace pets::e2e
