#pragma once
// The pointer and key input as the compositor sees them, for Wayland sessions, where the X
// server sees neither over the desktop's own windows. Our GNOME Shell extension and KWin script
// call the pet on its own bus name, object /com/mosswick/pet/bridge, interface
// com.mosswick.pets.Bridge:
//   PointerAt(int x, int y, int width, int height)  the pointer in the compositor's global
//       logical coordinates (y down from the top-left of its layout, `width` × `height`);
//   KeysPressed(uint count)  that many keys went down since the last call (never which).
// Calls count only from the connection that owns org.gnome.Shell or org.kde.KWin at that moment
// (the bus tells the owner's changes in order with the calls); all others are ignored.

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusServiceWatcher>
#include <QElapsedTimer>
#include <QObject>
#include <QPoint>
#include <QPointF>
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

// `reported` in Qt's global coordinates: the compositor's layout is the X screen (Xwayland's
// root), which Qt may scale. None without a screen.
std::optional<QPointF> toQtGlobal(const ReportedPointer& reported);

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

  public slots:
    Q_SCRIPTABLE void PointerAt(int x, int y, int width, int height);
    Q_SCRIPTABLE void KeysPressed(uint count);

  private:
    // Whether the call being handled comes from the compositor's own connection.
    bool fromCompositor() const;
    void ownerChanged(const QString& name, const QString& newOwner);

    QDBusConnection bus_;
    QDBusServiceWatcher watcher_;
    QString shellOwner_;  // unique names; empty: nobody
    QString kwinOwner_;
    std::optional<ReportedPointer> pointer_;
    QElapsedTimer sinceKeys_;
};

}  // namespace pets
