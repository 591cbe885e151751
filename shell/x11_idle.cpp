/*
 * Estimates the time since the last input by combining the server's idle time, asked for rarely,
 * with the moments at which input events were read. The constructor finds out which extensions
 * exist and selects raw events; xiOpcode_ and syncEvent_ stay negative where their part is
 * missing, and the public calls then give their fallback answers. The polling calls go through
 * drainEvents(), which alone reads the connection's events and updates the input, key and pointer
 * state they share.
 */
#include "shell/x11_idle.h"

#include <X11/Xlib.h>
#include <X11/extensions/XInput2.h>
#include <X11/extensions/dpms.h>
#include <X11/extensions/scrnsaver.h>
#include <X11/extensions/sync.h>

#include <cstring>

#include <algorithm>

namespace pets {

namespace {

constexpr auto kAskEvery = std::chrono::seconds(1);
// The quiet, in milliseconds, after which the next input of any kind (a pointer a program
// warped or moved through XTest makes no raw event) is told by the idle-time alarm. Shorter
// than the gaps between the moves of a remote desktop or a script, longer than those of a mouse.
constexpr int kAlarmAfterQuietMs = 5;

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
    // Goes in as the version this client speaks and comes back as the server's; XInput 2 has to be
    // negotiated before its events are selected.
    int major = 2;
    int minor = 0;
    if (XQueryExtension(d, "XInputExtension", &opcode, &event, &error) &&
        XIQueryVersion(d, &major, &minor) == Success) {
        unsigned char bits[XIMaskLen(XI_LASTEVENT)] = {};
        XISetMask(bits, XI_RawKeyPress);
        XISetMask(bits, XI_RawButtonPress);
        XISetMask(bits, XI_RawMotion);
        // Raw events are delivered on root windows only. Master devices alone are selected, since
        // the physical devices behind them would report the same input a second time.
        XIEventMask mask{XIAllMasterDevices, sizeof(bits), bits};
        XISelectEvents(d, DefaultRootWindow(d), &mask, 1);
        XFlush(d);
        xiOpcode_ = opcode;
        watchInputAfterQuiet();
    }
}

void X11Idle::watchInputAfterQuiet() {
    Display* d = asDisplay(display_);
    int error = 0;
    int major = 0;
    int minor = 0;
    // The query writes the event base into syncEvent_ even when a later step fails, so each
    // failing path sets it back to -1.
    if (!XSyncQueryExtension(d, &syncEvent_, &error) || !XSyncInitialize(d, &major, &minor)) {
        syncEvent_ = -1;
        return;
    }
    int count = 0;
    XSyncSystemCounter* counters = XSyncListSystemCounters(d, &count);
    XSyncCounter idleTime = None;
    for (int i = 0; i < count; ++i) {
        if (std::strcmp(counters[i].name, "IDLETIME") == 0) idleTime = counters[i].counter;
    }
    if (counters) XSyncFreeSystemCounterList(counters);
    if (idleTime == None) {
        syncEvent_ = -1;
        return;
    }
    // Fires each time the idle time falls below the quiet, and stays armed (no delta).
    XSyncAlarmAttributes alarm{};
    alarm.trigger.counter = idleTime;
    alarm.trigger.value_type = XSyncAbsolute;
    XSyncIntToValue(&alarm.trigger.wait_value, kAlarmAfterQuietMs);
    // After 40 ms without input, the next one drops the counter from 40 to 0, past 5, and the
    // alarm fires. A mouse that reports every millisecond keeps the counter under 5, so its moves
    // come as raw events alone.
    alarm.trigger.test_type = XSyncNegativeTransition;
    XSyncIntToValue(&alarm.delta, 0);
    alarm.events = True;
    XSyncCreateAlarm(d,
                     XSyncCACounter | XSyncCAValueType | XSyncCAValue | XSyncCATestType |
                         XSyncCADelta | XSyncCAEvents,
                     &alarm);
    XFlush(d);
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
            // The previous answer and its time are left as they were, so the next call asks again
            // at once.
            return -1;
        }
        asked_ = true;
        askedAt_ = now;
        askedIdle_ = static_cast<double>(info.idle) / 1000.0;
        dark_ = info.state == ScreenSaverOn || displayOff();
        readable_ = true;  // what came with the replies, which the socket no longer shows
        drainEvents();
    }
    // If the server said 3 s and that was 0.4 s ago, the idle time is 3.4 s; an event read 0.1 s
    // ago brings it down to 0.1 s.
    const double sinceAnswer = askedIdle_ + secondsBetween(askedAt_, now);
    return sawInput_ ? std::min(sinceAnswer, secondsBetween(lastInput_, now)) : sinceAnswer;
}

// The power level counts only while power management is enabled.
bool X11Idle::displayOff() const {
    if (!dpms_) return false;
    CARD16 level = DPMSModeOn;
    BOOL enabled = False;
    return DPMSInfo(asDisplay(display_), &level, &enabled) && enabled && level != DPMSModeOn;
}

double X11Idle::secondsSinceKeyDown() {
    if (xiOpcode_ < 0) return -1;
    drainEvents();
    if (!sawKey_) return 1e9;
    return secondsBetween(lastKey_, Clock::now());
}

// Reading the flag clears it, so one caller's answer uses up the movement for any other. It starts
// out true, which makes the first call answer yes.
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
        // Events are stamped when they are read, not with the server's time, so input that waited
        // for a poll seems as recent as that poll.
        const Clock::time_point now = Clock::now();
        if (syncEvent_ >= 0 && event.type == syncEvent_ + XSyncAlarmNotify) {
            sawInput_ = true;
            lastInput_ = now;
            moved_ = true;  // may have been the pointer
            continue;
        }
        XGenericEventCookie& cookie = event.xcookie;
        // The event kind is in the cookie itself; the data behind it, which would name the key, is
        // not fetched.
        if (cookie.type != GenericEvent || cookie.extension != xiOpcode_) continue;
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
