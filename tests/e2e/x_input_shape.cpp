#include "tests/e2e/x_input_shape.h"

#include <X11/Xlib.h>
#include <X11/extensions/shape.h>

namespace pets::e2e {

bool takesClicksAt(const QString& display, const QString& window, QPoint at) {
    Display* d = XOpenDisplay(display.toLocal8Bit().constData());
    if (!d) return false;
    int count = 0;
    int ordering = 0;
    XRectangle* rects = XShapeGetRectangles(d, window.toULong(), ShapeInput, &count, &ordering);
    bool inside = false;
    for (int i = 0; i < count; ++i) {
        const XRectangle& r = rects[i];
        inside = inside || (at.x() >= r.x && at.x() < r.x + r.width && at.y() >= r.y &&
                            at.y() < r.y + r.height);
    }
    if (rects) XFree(rects);
    XCloseDisplay(d);
    return inside;
}

bool keyboardIsGrabbed(const QString& display) {
    Display* d = XOpenDisplay(display.toLocal8Bit().constData());
    if (!d) return false;
    const int status =
        XGrabKeyboard(d, DefaultRootWindow(d), False, GrabModeAsync, GrabModeAsync, CurrentTime);
    if (status == GrabSuccess) XUngrabKeyboard(d, CurrentTime);
    XCloseDisplay(d);
    return status == AlreadyGrabbed;
}

}  // namespace pets::e2e
