/*
 * Combines two sources of input times on a private X connection: the screen saver extension's idle
 * time, polled, and XInput 2 raw events, drained from the queue. Each query drains first and then
 * answers from the stored times and flags. Draining does nothing until readable_ is set, so the
 * owner has to watch rawInputSocket() and call socketReadable() when data arrives. Missing
 * extensions disable only the answers that depend on them.
 */
#include "app/x11_idle.h"

#include <X11/Xlib.h>
#include <X11/extensions/XInput2.h>
#include <X11/extensions/dpms.h>
#include <X11/extensions/scrnsaver.h>

#include <algorithm>

namespace pets {

namespace {

constexpr auto kAskEvery = std::chrono::seconds(1);

Display* asDisplay(void* d) {
    return static_cast<Display*>(d);
}

double secondsBetween(std::chrono::steady_clock::time_point a,
                      std::chrono::steady_clock::time_point b) {
    return std::chrono::duration<double>(b - a).count();
}

}  // namespace

X11Idle::X11Idle() {
    Display* d = XOpenDisplay(nullptr);
    display_ = d;
    if (!d) return;
    int event = 0;
    int error = 0;
    screenSaver_ = XScreenSaverQueryExtension(d, &event, &error) != 0;
    dpms_ = DPMSQueryExtension(d, &event, &error) != 0 && DPMSCapable(d);

    int opcode = 0;
    int major = 2;
    int minor = 0;
    // XInput 2 wants the client to announce its version before it selects events.
    if (XQueryExtension(d, "XInputExtension", &opcode, &event, &error) &&
        XIQueryVersion(d, &major, &minor) == Success) {
        unsigned char bits[XIMaskLen(XI_LASTEVENT)] = {};
        XISetMask(bits, XI_RawKeyPress);
        XISetMask(bits, XI_RawButtonPress);
        XISetMask(bits, XI_RawMotion);
        XIEventMask mask{XIAllMasterDevices, sizeof(bits), bits};
        XISelectEvents(d, DefaultRootWindow(d), &mask, 1);
        // Selecting has no reply, so without the flush the request could stay in Xlib's buffer.
        XFlush(d);
        // Set last: an opcode of 0 or more tells the other methods that raw events were selected.
        xiOpcode_ = opcode;
    }
}

X11Idle::~X11Idle() {
    if (display_) XCloseDisplay(asDisplay(display_));
}

double X11Idle::secondsSinceInput() {
    if (!display_ || !screenSaver_) return -1;
    drainEvents();
    const Clock::time_point now = Clock::now();
    if (!asked_ || now - askedAt_ >= kAskEvery) {
        XScreenSaverInfo info{};
        if (!XScreenSaverQueryInfo(asDisplay(display_), DefaultRootWindow(asDisplay(display_)),
                                   &info)) {
            // askedAt_ stays as it was, so the next call asks the server again.
            return -1;
        }
        asked_ = true;
        askedAt_ = now;
        askedIdle_ = static_cast<double>(info.idle) / 1000.0;
        dark_ = info.state == ScreenSaverOn || displayOff();
        readable_ = true;  // what came with the replies, which the socket no longer shows
        drainEvents();
    }
    // The last answer ages with the clock. If the server said 5000 ms and 0.4 s have passed, this
    // is 5.4; a raw event read 0.1 s ago brings the result down to 0.1.
    const double sinceAnswer = askedIdle_ + secondsBetween(askedAt_, now);
    return sawInput_ ? std::min(sinceAnswer, secondsBetween(lastInput_, now)) : sinceAnswer;
}

bool X11Idle::displayOff() const {
    if (!dpms_) return false;
    CARD16 level = DPMSModeOn;
    BOOL enabled = False;
    // Standby and suspend count as off too, but a level means nothing while power management is
    // disabled.
    return DPMSInfo(asDisplay(display_), &level, &enabled) && enabled && level != DPMSModeOn;
}

double X11Idle::secondsSinceKeyDown() {
    if (xiOpcode_ < 0) return -1;
    drainEvents();
    if (!sawKey_) return 1e9;
    return secondsBetween(lastKey_, Clock::now());
}

// Reading clears the flag, so this serves one caller; a second would miss the motion. The first
// call returns true because moved_ starts out true.
bool X11Idle::pointerMayHaveMoved() {
    if (xiOpcode_ < 0) return true;
    drainEvents();
    const bool moved = moved_;
    moved_ = false;
    return moved;
}

int X11Idle::rawInputSocket() const {
    return display_ && xiOpcode_ >= 0 ? ConnectionNumber(asDisplay(display_)) : -1;
}

void X11Idle::drainEvents() {
    Display* d = asDisplay(display_);
    if (!d || xiOpcode_ < 0 || !readable_) return;
    readable_ = false;
    while (XPending(d) > 0) {
        XEvent event;
        XNextEvent(d, &event);
        XGenericEventCookie& cookie = event.xcookie;
        // The type, extension and event kind can be read without XGetEventData(), so the event's
        // details, such as the key code, are never fetched.
        if (cookie.type != GenericEvent || cookie.extension != xiOpcode_) continue;
        // The time of reading, not the server's timestamp, so it can be compared with the steady
        // clock used elsewhere.
        const Clock::time_point now = Clock::now();
        sawInput_ = true;
        lastInput_ = now;
        if (cookie.evtype == XI_RawKeyPress) {
            sawKey_ = true;
            lastKey_ = now;
        } else if (cookie.evtype == XI_RawMotion) {
            moved_ = true;
        }
    }
}

}  // namespace pets
