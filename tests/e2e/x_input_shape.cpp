#include "tests/e2e/x_input_shape.h"

#include <X11/Xlib.h>
#include <X11/extensions/shape.h>

namespace pets::e2e {

bool inputRegionEmpty(const QString& display, const QString& window) {
    Display* d = XOpenDisplay(display.toLocal8Bit().constData());
    if (!d) return false;
    int count = 0;
    int ordering = 0;
    XRectangle* rects = XShapeGetRectangles(d, window.toULong(), ShapeInput, &count, &ordering);
    if (rects) XFree(rects);
    XCloseDisplay(d);
    return count == 0;
}

}  // namespace pets::e2e
