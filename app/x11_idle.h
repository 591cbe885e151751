#pragma once
// Machine-wide idle times from the X server: any input (screen-saver extension) and key
// presses (XInput 2 raw key events on the root window; only the moment of a press is kept,
// never which key). Poll from one thread.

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

  private:
    void drainKeyEvents();

    void* display_ = nullptr;  // Display*, own connection
    int xiOpcode_ = -1;        // -1: no XInput 2 raw events
    bool screenSaver_ = false;
    bool sawKey_ = false;
    std::chrono::steady_clock::time_point lastKey_;
};

}  // namespace pets
