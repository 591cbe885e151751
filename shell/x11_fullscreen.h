#pragma once
// Whether the active window is fullscreen, and where, followed on an X connection of its own:
// the root's _NET_ACTIVE_WINDOW, and the active window's _NET_WM_STATE and geometry, from
// property and structure events. The connection's socket wakes the thread that made the
// watcher (it needs a Qt event loop); asking never makes a round trip.

#include <xcb/xcb.h>

#include <QObject>
#include <QRect>
#include <memory>
#include <optional>

class QSocketNotifier;

namespace pets {

class X11Fullscreen final : public QObject {
  public:
    // Connects to $DISPLAY; without a server no window is ever fullscreen.
    X11Fullscreen();
    ~X11Fullscreen() override;

    // The active window's rectangle on the root window (device pixels, with its frame's
    // place) while it is fullscreen; none otherwise.
    std::optional<QRect> window() const { return fullscreen_; }

  private:
    void readEvents();
    // Follows the window the root now names as active.
    void readActive();
    // Whether the active window is fullscreen, and where.
    void readState();

    xcb_connection_t* connection_ = nullptr;
    xcb_window_t root_ = 0;
    xcb_atom_t activeAtom_ = 0;
    xcb_atom_t stateAtom_ = 0;
    xcb_atom_t fullscreenAtom_ = 0;
    xcb_window_t active_ = 0;  // XCB_WINDOW_NONE: none
    std::optional<QRect> fullscreen_;
    std::unique_ptr<QSocketNotifier> readable_;
};

}  // namespace pets
