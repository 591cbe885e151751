/*
 * Answers two questions about X input, each over a short connection opened and closed within the
 * call. One reads a window's input rectangles; the other finds a keyboard grab by trying to take
 * one itself. Both answer false when the display cannot be opened.
 */
#include "tests/e2e/x_input_shape.h"

#include <X11/Xlib.h>
#include <X11/extensions/shape.h>

namespace pets::e2e {

bool takesClicksAt(const QString& display, const QString& window, QPoint at) {
    if (window.toULong() == 0) return false;
    Display* d = XOpenDisplay(display.toLocal8Bit().constData());
    if (!d) return false;
    // A window that is gone by now takes no clicks; its X error must not end the test.
    const XErrorHandler previous = XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    int count = 0;
    int ordering = 0;
    XRectangle* rects = XShapeGetRectangles(d, window.toULong(), ShapeInput, &count, &ordering);
    bool inside = false;
    for (int i = 0; i < count; ++i) {
        const XRectangle& r = rects[i];
        // The right and bottom edges are outside: a rectangle at x 10 with width 5 holds 10 to 14,
        // not 15.
        inside = inside || (at.x() >= r.x && at.x() < r.x + r.width && at.y() >= r.y &&
                            at.y() < r.y + r.height);
    }
    if (rects) XFree(rects);
    XCloseDisplay(d);
    // Restored only after the close, which can still bring in late errors.
    XSetErrorHandler(previous);
    return inside;
}

bool keyboardIsGrabbed(const QString& display) {
    Display* d = XOpenDisplay(display.toLocal8Bit().constData());
    if (!d) return false;
    const int status =
        XGrabKeyboard(d, DefaultRootWindow(d), False, GrabModeAsync, GrabModeAsync, CurrentTime);
    // Success means nobody held the keyboard, so the trial grab is given back.
    if (status == GrabSuccess) XUngrabKeyboard(d, CurrentTime);
    XCloseDisplay(d);
    return status == AlreadyGrabbed;
}

}  // namespace pets::e2e
