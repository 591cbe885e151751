#pragma once
// Machine-wide input from the X server on a connection of its own: the time since any input
// and whether the screen is dark (screen-saver and display power extensions), whether the
// pointer moved (XInput 2 raw motion on the root window, and the first input after a few
// milliseconds of quiet from an idle-time alarm: a pointer a program warped or moved makes no
// raw motion), and the moments of key presses (raw key events; never which key). The server
// is asked for the idle time at most once a second; between answers the events seen say when
// there was input. Poll from one thread; the connection is read only when polled.

#include <chrono>

namespace pets {

class X11Idle {
  public:
    X11Idle();
    ~X11Idle();
    X11Idle(const X11Idle&) = delete;
    X11Idle& operator=(const X11Idle&) = delete;

    // Seconds since any input; negative when the server cannot tell.
    double secondsSinceInput();
    // Seconds since the last key press seen since start-up; negative when the server cannot
    // tell, a large value before the first press.
    double secondsSinceKeyDown();
    // Whether the pointer may have moved since the last call: true after raw motion or input
    // after a quiet, and whenever raw events are not available.
    bool pointerMayHaveMoved();
    // Whether nothing on the screen can be seen: the screen saver is on or the display is
    // powered down. As of the last idle-time answer (at most a second old).
    bool screenDark() const { return dark_; }
    // The connection's socket, to watch for raw input arriving; -1 without raw events. Its
    // events are read by the calls above, once the watcher said the socket had something to
    // read (socketReadable) and after the calls' own requests; in between the calls make no
    // system call for them.
    int rawInputSocket() const;
    void socketReadable() { readable_ = true; }

  private:
    using Clock = std::chrono::steady_clock;
    void drainEvents();
    // Arms the sync extension's alarm on the server's idle time; syncEvent_ stays -1 without.
    void watchInputAfterQuiet();
    bool displayOff() const;

    void* display_ = nullptr;  // Display*, own connection
    int xiOpcode_ = -1;        // -1: no XInput 2 raw events
    int syncEvent_ = -1;       // the sync extension's first event; -1: no idle-time alarm
    bool screenSaver_ = false;
    bool sawKey_ = false;
    Clock::time_point lastKey_;
    bool sawInput_ = false;  // any raw event since start-up
    Clock::time_point lastInput_;
    bool moved_ = true;
    bool readable_ = true;  // the socket may hold events not read yet
    bool asked_ = false;    // the server's idle time was asked at `askedAt_`
    Clock::time_point askedAt_;
    double askedIdle_ = 0;
    bool dark_ = false;
    bool dpms_ = false;  // the display power extension is there
};

}  // namespace pets
