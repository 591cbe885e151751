#pragma once
// Whether the desktop asks for quiet ("do not disturb"): GNOME's notification banners turned
// off (GSettings `org.gnome.desktop.notifications show-banners`, followed as it changes), or
// the notification server's `Inhibited` property (org.freedesktop.Notifications, where the
// server has it: KDE Plasma's). Where neither is there, the desktop never asks.

#include <QDBusConnection>
#include <QObject>
#include <QStringList>
#include <QVariantMap>

struct _GDBusConnection;
struct _GSettings;

namespace pets {

class DoNotDisturb final : public QObject {
    Q_OBJECT

  public:
    explicit DoNotDisturb(QDBusConnection bus);
    ~DoNotDisturb() override;
    DoNotDisturb(const DoNotDisturb&) = delete;
    DoNotDisturb& operator=(const DoNotDisturb&) = delete;

    bool on() const { return bannersOff_ || inhibited_; }

  private Q_SLOTS:
    // The notification server's properties changed: `changed` may hold Inhibited.
    void propertiesChanged(const QString& interface, const QVariantMap& changed,
                           const QStringList& invalidated);

  private:
    void readBanners();
    // Sets one of the sources to `value`, and traces a change of on().
    void set(bool& source, bool value);
    void followInhibited(QDBusConnection bus);

    _GDBusConnection* glibBus_ = nullptr;  // GLib's session bus connection, kept open
    _GSettings* notifications_ = nullptr;  // null without GNOME's schema
    unsigned long changedHandler_ = 0;
    bool bannersOff_ = false;
    bool inhibited_ = false;
};

}  // namespace pets
