#pragma once
// The X11 calls the pet window needs, made on Qt's own X connection. Window ids are X11
// window ids (Qt's WId on the xcb platform). Every call but probeDisplay() needs the
// application object; where Qt does not run on X11 they do nothing and answer "no".

#include <QRect>
#include <cstdint>
#include <vector>

namespace pets::x11 {

// What the X server at $DISPLAY offers, asked on a connection of its own; for use before the
// application exists.
struct DisplayProbe {
    bool reachable = false;   // a server answers
    bool compositor = false;  // a compositing manager runs on the default screen
};
DisplayProbe probeDisplay();

// Whether Qt runs on X11 (the xcb platform, also XWayland under a Wayland session).
bool active();

// Whether Qt runs on XWayland: on X11 inside a Wayland session.
bool underWayland();

// Whether the X server has the pointer over one of `windows` (or inside one: a frame the
// window manager put around it counts). Under XWayland, while the pointer is over a native
// Wayland window the X server has it over the root window.
bool pointerOverAnyOf(const std::vector<std::uintptr_t>& windows);

// Before the window is first mapped: on every workspace, above others, out of taskbars and
// pagers; under window managers that keep ordinary windows inside the work area (GNOME's,
// MATE's, Xfce's) a dock, which they leave where it asks to be, its feet on the work area's
// bottom with the part of the window below them hanging over the panel.
void prepareWindow(std::uintptr_t window);

// Clicks reach the window only inside `rect` (device pixels from the window's top-left); the
// window's visible shape is left alone.
void setInputRegion(std::uintptr_t window, const QRect& rect);

// Where the window manager's `frame` around `window` is no larger than the window (no
// decorations), the frame takes clicks only where the window does: the window's input shape
// is copied onto it. (xfwm4 with its compositor gives its frames a full input shape.)
void passInputShapeToFrame(std::uintptr_t window, std::uintptr_t frame);

// Whether the window manager says (in _NET_SUPPORTED) that it keeps a window above others
// and shows it on every workspace, as the pet's managed window asks. False without one.
bool managerKeepsAboveOnEveryWorkspace();

// Whether a compositing manager runs on the default screen (transparency works).
bool hasCompositor();

// Whether an XEmbed system tray runs on the default screen (_NET_SYSTEM_TRAY_S0 is owned).
bool hasXEmbedTray();

}  // namespace pets::x11
