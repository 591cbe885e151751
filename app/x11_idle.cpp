#include "app/x11_idle.h"

#include <X11/Xlib.h>
#include <X11/extensions/XInput2.h>
#include <X11/extensions/scrnsaver.h>

namespace pets {

namespace {

Display* asDisplay(void* d) {
    return static_cast<Display*>(d);
}

}  // namespace

X11Idle::X11Idle() {
    Display* d = XOpenDisplay(nullptr);
    display_ = d;
    if (!d) return;
    int event = 0;
    int error = 0;
    screenSaver_ = XScreenSaverQueryExtension(d, &event, &error) != 0;

    int opcode = 0;
    int major = 2;
    int minor = 0;
    if (XQueryExtension(d, "XInputExtension", &opcode, &event, &error) &&
        XIQueryVersion(d, &major, &minor) == Success) {
        unsigned char bits[XIMaskLen(XI_LASTEVENT)] = {};
        XISetMask(bits, XI_RawKeyPress);
        XIEventMask mask{XIAllMasterDevices, sizeof(bits), bits};
        XISelectEvents(d, DefaultRootWindow(d), &mask, 1);
        XFlush(d);
        xiOpcode_ = opcode;
    }
}

X11Idle::~X11Idle() {
    if (display_) XCloseDisplay(asDisplay(display_));
}

double X11Idle::secondsSinceInput() {
    if (!display_ || !screenSaver_) return -1;
    XScreenSaverInfo info{};
    if (!XScreenSaverQueryInfo(asDisplay(display_), DefaultRootWindow(asDisplay(display_)),
                               &info)) {
        return -1;
    }
    return static_cast<double>(info.idle) / 1000.0;
}

double X11Idle::secondsSinceKeyDown() {
    if (xiOpcode_ < 0) return -1;
    drainKeyEvents();
    if (!sawKey_) return 1e9;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - lastKey_).count();
}

void X11Idle::drainKeyEvents() {
    Display* d = asDisplay(display_);
    while (XPending(d) > 0) {
        XEvent event;
        XNextEvent(d, &event);
        XGenericEventCookie& cookie = event.xcookie;
        if (cookie.type == GenericEvent && cookie.extension == xiOpcode_ &&
            cookie.evtype == XI_RawKeyPress) {
            sawKey_ = true;
            lastKey_ = std::chrono::steady_clock::now();
        }
    }
}

}  // namespace pets
