/*
 * Opens an X connection of its own, creates one override-redirect window on it and changes that
 * window on request. The constructor leaves the window unmapped; show() and hide() map and unmap
 * it, and the other methods can be called before or after that. Each of these methods returns at
 * once if the connection did not open. Otherwise it ends with XFlush, because Xlib buffers
 * requests and nothing here reads events that would push them out.
 */
#include "tests/e2e/x_cover.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/shape.h>

namespace pets::e2e {

namespace {

Display* asDisplay(void* d) {
    return static_cast<Display*>(d);
}

}  // namespace

XCover::XCover(const QString& display, const Geometry& at, bool translucent) {
    Display* d = XOpenDisplay(display.toLocal8Bit().constData());
    display_ = d;
    if (!d) return;
    const int screen = DefaultScreen(d);
    XVisualInfo visual{};
    visual.visual = DefaultVisual(d, screen);
    visual.depth = DefaultDepth(d, screen);
    // On a match this overwrites the default visual and depth with a 32-bit TrueColor one, which
    // has room for alpha.
    if (translucent) XMatchVisualInfo(d, screen, 32, TrueColor, &visual);
    XSetWindowAttributes attributes{};
    attributes.override_redirect = True;
    // A window whose visual differs from the root's needs a colormap made for that visual and an
    // explicit border pixel; inheriting them from the root would end in BadMatch.
    attributes.colormap = XCreateColormap(d, RootWindow(d, screen), visual.visual, AllocNone);
    attributes.border_pixel = 0;
    attributes.background_pixel = translucent ? 0x80000000 : BlackPixel(d, screen);
    window_ = XCreateWindow(
        d, RootWindow(d, screen), at.x, at.y, at.width, at.height, 0, visual.depth, InputOutput,
        visual.visual, CWOverrideRedirect | CWColormap | CWBorderPixel | CWBackPixel, &attributes);
    XFlush(d);
}

XCover::~XCover() {
    // The server frees the window and its colormap when their connection closes, so neither is
    // destroyed by hand.
    if (display_) XCloseDisplay(asDisplay(display_));
}

void XCover::show() {
    if (!display_) return;
    XMapRaised(asDisplay(display_), window_);
    XFlush(asDisplay(display_));
}

void XCover::hide() {
    if (!display_) return;
    XUnmapWindow(asDisplay(display_), window_);
    XFlush(asDisplay(display_));
}

void XCover::moveTo(int x, int y) {
    if (!display_) return;
    XMoveWindow(asDisplay(display_), window_, x, y);
    XFlush(asDisplay(display_));
}

void XCover::letClicksThrough() {
    if (!display_) return;
    // Zero rectangles with ShapeSet make the input region empty. Only ShapeInput changes, so the
    // window is still drawn in full.
    XShapeCombineRectangles(asDisplay(display_), window_, ShapeInput, 0, 0, nullptr, 0, ShapeSet,
                            Unsorted);
    XFlush(asDisplay(display_));
}

void XCover::setOpacity(double opacity) {
    if (!display_) return;
    Display* d = asDisplay(display_);
    // Xlib takes format 32 data as an array of long, even where a long has 64 bits. An opacity of
    // 0.5 becomes 2147483647; values outside 0 to 1 do not fit the property.
    const unsigned long value = static_cast<unsigned long>(opacity * 0xffffffffu);
    XChangeProperty(d, window_, XInternAtom(d, "_NET_WM_WINDOW_OPACITY", False), XA_CARDINAL, 32,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(&value), 1);
    XFlush(d);
}

void XCover::reserveBottom(int height, int width) {
    if (!display_) return;
    Display* d = asDisplay(display_);
    // The order is left, right, top, bottom, then a start and end for each edge. Index 3 is the
    // bottom height, and 10 and 11 are its inclusive x range: a width of 1280 gives 0 to 1279.
    const unsigned long strut[12] = {0, 0, 0, static_cast<unsigned long>(height),   0, 0, 0, 0,
                                     0, 0, 0, static_cast<unsigned long>(width - 1)};
    XChangeProperty(d, window_, XInternAtom(d, "_NET_WM_STRUT_PARTIAL", False), XA_CARDINAL, 32,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(strut), 12);
    XFlush(d);
}

}  // namespace pets::e2e
