#pragma once
// X11 calls the shell needs, kept away from Qt's headers (Xlib's macros clash with Qt's).
// Window ids are X11 window ids (Qt's WId on the xcb platform).

#include <cstdint>

namespace pets::x11 {

// Whether an X server can be reached at $DISPLAY.
bool canConnect();

// Before the window is first mapped: on every workspace, out of taskbars and pagers.
void prepareWindow(std::uintptr_t window);

// Pass-through (an empty input region: clicks reach the windows below) or the default region.
void setInputPassThrough(std::uintptr_t window, bool through);

// Whether a compositing manager runs on the default screen (transparency works).
bool hasCompositor();

}  // namespace pets::x11
