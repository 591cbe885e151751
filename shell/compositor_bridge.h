#pragma once
// The pointer and key input as the compositor sees them, for Wayland sessions, where the X
// server sees neither over the desktop's own windows. Our GNOME Shell extension and KWin script
// call the pet on its own bus name, object /com/mosswick/pet/bridge, interface
// com.mosswick.pets.Bridge:
//   PointerAt(int x, int y, int width, int height)  the pointer in the compositor's global
//       logical coordinates (y down from the top-left of its layout, `width` × `height`);
//   KeysPressed(uint count)  that many keys went down since the last call (never which);
//   Fullscreen(int x, int y, int width, int height, int layoutWidth, int layoutHeight)  the
//       active window's frame while it is fullscreen, and all zero while it is not (or there
//       is none), in the same coordinates, the layout `layoutWidth` × `layoutHeight`;
//   CloseMenu()  the user asked the pet's open menu to close (Escape while it is open, which
//       the compositor then keeps from the window that has the keyboard).
// Calls count only from the connection that owns org.gnome.Shell or org.kde.KWin at that moment
// (the bus tells the owner's changes in order with the calls); all others are ignored.

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusServiceWatcher>
#include <QElapsedTimer>
#include <QObject>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QString>
#include <optional>

namespace pets {

inline constexpr const char* kBridgeObjectPath = "/com/mosswick/pet/bridge";

// Where the compositor last saw the pointer, in its layout of `layout` logical points.
struct ReportedPointer {
    QPoint at;
    QSize layout;
};

// The active window while it is fullscreen, in the compositor's layout of `layout` logical
// points.
struct ReportedWindow {
    QRect frame;
    QSize layout;
};

// `reported` in Qt's global coordinates: the compositor's layout is the X screen (Xwayland's
// root), which Qt may scale. None without a screen.
std::optional<QPointF> toQtGlobal(const ReportedPointer& reported);
std::optional<QRectF> toQtGlobal(const ReportedWindow& reported);

class CompositorBridge final : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "com.mosswick.pets.Bridge")

  public:
    // Puts the bridge on `bus` (not connected: it never hears anything).
    explicit CompositorBridge(QDBusConnection bus);

    // The pointer's last reported place; none before the first report.
    std::optional<ReportedPointer> pointer() const { return pointer_; }
    // Seconds since keys were last reported pressed; negative before the first report.
    double secondsSinceKeyDown() const;
    // Whether the compositor tells whether the active window is fullscreen (it has, once).
    bool tellsFullscreen() const { return fullscreenTold_; }
    // The active window, by the last report, while it is fullscreen; none otherwise.
    std::optional<ReportedWindow> fullscreenWindow() const { return fullscreen_; }

  signals:
    // The compositor asked for the innermost open menu to close.
    void menuCloseAsked();

  public slots:
    Q_SCRIPTABLE void PointerAt(int x, int y, int width, int height);
    Q_SCRIPTABLE void KeysPressed(uint count);
    Q_SCRIPTABLE void Fullscreen(int x, int y, int width, int height, int layoutWidth,
                                 int layoutHeight);
    Q_SCRIPTABLE void CloseMenu();

  private:
    // Whether the call being handled comes from the compositor's own connection.
    bool fromCompositor() const;
    void ownerChanged(const QString& name, const QString& newOwner);

    QDBusConnection bus_;
    QDBusServiceWatcher watcher_;
    QString shellOwner_;  // unique names; empty: nobody
    QString kwinOwner_;
    std::optional<ReportedPointer> pointer_;
    bool fullscreenTold_ = false;
    std::optional<ReportedWindow> fullscreen_;
    QElapsedTimer sinceKeys_;
};

}  // namespace pets
