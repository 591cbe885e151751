#pragma once
// Screens and the pointer from Qt, converted to global points with y up from the primary
// screen's bottom-left; a screen's visible area without the docks' struts where the X window
// manager publishes no work area (X11Struts). Time since any input: on a Wayland session from
// the compositor (WaylandIdle), else the session's D-Bus idle monitor, else nobody (the user
// counts as present); on an X11 session from the X server, else the D-Bus monitor, else the
// pointer. Whether the active window is fullscreen from X11Fullscreen (under XWayland: of
// the X windows only).
// On a Wayland session the pointer, key presses and the fullscreen active window come from the
// compositor too where it reports them (CompositorBridge); the X server sees them over X
// clients only.
// Key presses from the X server. Raw input
// arriving from the X server makes its socket notifier fire once (an event the frame timer
// wakes for), and again after the next reading.

#include <QElapsedTimer>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSocketNotifier>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "app/desktop.h"

class QScreen;

namespace pets {

class CompositorBridge;
class DoNotDisturb;
class QuietSpellKeys;
class SessionIdle;
class WaylandIdle;
class X11Idle;
class X11Fullscreen;
class X11Struts;
class X11WindowSight;

// The primary screen's bottom edge in Qt's global coordinates: where y up counts from.
double primaryBottomEdge();
// A position in Qt's global coordinates (y down from the primary screen's top-left) in the
// pets' global points (y up from the primary screen's bottom-left).
Vec2 toYUp(QPointF global);

class QtDesktop final : public Desktop {
  public:
    // `bridge`: the compositor's reports, on a Wayland session; may be null.
    explicit QtDesktop(std::shared_ptr<const CompositorBridge> bridge);
    ~QtDesktop() override;

    std::vector<Screen> screens() const override;
    Vec2 pointer() const override;
    double secondsSinceInput() const override;
    double secondsSinceKeyDown() const override;
    std::optional<ScreenRect> fullscreenWindow() const override;
    bool doNotDisturb() const override;
    // Whether nothing the pet draws can be seen (X11: screen saver on, display off), as of
    // the last idle-time reading.
    bool screenDark() const;
    // Follows whether the pet's window (an X window id) can be seen; on X11 only, not under
    // XWayland, whose stacking leaves out the compositor's own windows. `overlapped`, where
    // set, is called each time an ordinary window comes over the pet's window, and `framed`
    // with the window manager's frame each time the window is put into one.
    void watchWindow(std::uintptr_t window, std::function<void()> overlapped,
                     std::function<void(std::uintptr_t frame)> framed);
    // Whether the window followed is shown but covered by opaque windows above it or off
    // every screen.
    bool windowUnseen() const;
    // Counts key presses from the compositor's quiet spells and the bridge's pointer
    // (QuietSpellKeys), where the compositor reports the pointer but not keys.
    void guessKeysFromQuietSpells();

  private:
    // Input was read: the next raw input may wake the app again.
    void rearm() const;
    // Qt's available geometry of `screen`, without what the docks keep of it.
    QRect availableArea(const QScreen& screen) const;
    // The active X window while it is fullscreen, in Qt's global coordinates.
    std::optional<QRectF> activeFullscreenXWindow() const;

    std::unique_ptr<X11Idle> idle_;
    std::unique_ptr<QSocketNotifier> rawInput_;  // null without raw events
    std::unique_ptr<WaylandIdle> waylandIdle_;   // on a Wayland session only
    std::unique_ptr<SessionIdle> sessionIdle_;   // where the X server or compositor cannot tell
    std::shared_ptr<const CompositorBridge> bridge_;
    std::unique_ptr<QuietSpellKeys> quietSpellKeys_;  // once guessKeysFromQuietSpells()
    std::unique_ptr<X11WindowSight> sight_;           // once a window is followed
    std::unique_ptr<X11Struts> struts_;               // on X11 only, not under XWayland
    std::unique_ptr<X11Fullscreen> fullscreen_;       // on X11 and XWayland (its X windows)
    std::unique_ptr<DoNotDisturb> quiet_;
    mutable QPoint pointer_;  // Qt's global coordinates, last asked
    mutable QElapsedTimer sincePointer_;
    mutable bool pointerMoving_ = false;  // the last two answers differed
};

}  // namespace pets
