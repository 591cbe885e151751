#pragma once
// Whether anything of one X window can be seen, followed on an X connection of its own: the
// top-level windows (the root's children: managed windows' frames, override-redirect windows)
// with their stacking and geometry, kept from the root's structure events. The window is
// unseen while it is mapped and the opaque windows above its top-level cover all of it that
// lies on a screen, or none of it lies on a screen. Translucent windows (a 32-bit visual or
// a _NET_WM_WINDOW_OPACITY below full), shaped windows and windows that let every click
// through (a compositor's overlay window) do not count as covering. (Under a compositor the
// server's visibility events tell nothing: every window is redirected, so the stacking is
// followed instead.)
//
// The connection's socket wakes the thread that made the watcher (it needs a Qt event loop);
// the answer changes only when events come, never by asking.

#include <xcb/xcb.h>

#include <QObject>
#include <QRegion>
#include <cstdint>
#include <functional>
#include <memory>

#include "shell/window_stack.h"

class QScreen;
class QSocketNotifier;

namespace pets {

class X11WindowSight final : public QObject {
  public:
    // Connects to $DISPLAY; without a server the window always counts as seen.
    X11WindowSight();
    ~X11WindowSight() override;

    // Follows `window` (an X window id, made already; it may be mapped later).
    void watch(std::uintptr_t window);
    // Whether the window followed is mapped and nothing of it can be seen.
    bool unseen() const { return unseen_; }
    // Called each time an ordinary (not override-redirect) window comes to overlap the window
    // followed from above: raised over it, mapped over it, moved onto it.
    std::function<void()> onOverlapped;
    // Called with the window manager's frame each time the window followed is put into one
    // (its top-level is then that frame, not the window itself).
    std::function<void(WindowStack::Id frame)> onFramed;

  private:
    void readStack();
    void readEvents();
    void handle(const xcb_generic_event_t* event);
    void added(WindowStack::Id id);
    void readWindow(WindowStack::Id id);
    void findTopLevel();
    void followScreen(QScreen* screen);
    void readScreens();
    void update();

    xcb_connection_t* connection_ = nullptr;
    WindowStack::Id root_ = 0;
    int shapeEvent_ = -1;  // the shape extension's first event code; -1: no extension
    xcb_atom_t opacityAtom_ = XCB_ATOM_NONE;  // _NET_WM_WINDOW_OPACITY
    std::unique_ptr<QSocketNotifier> readable_;
    WindowStack stack_;
    QRegion screens_;               // every screen, device pixels
    WindowStack::Id watched_ = 0;   // the window followed; 0: none
    WindowStack::Id topLevel_ = 0;  // the root's child that is or holds it
    bool unseen_ = false;
    bool overlapped_ = false;
};

}  // namespace pets
