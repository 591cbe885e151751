// GLib's headers name members "signals", which Qt's keyword macro would replace: GLib first.
#include <gio/gio.h>
// (then this file's own header)
#include "shell/do_not_disturb.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusReply>
#include <QDBusVariant>
#include <QVariantMap>

#include "shell/trace_hooks.h"

namespace pets {

namespace {

constexpr const char* kSchema = "org.gnome.desktop.notifications";
constexpr const char* kBanners = "show-banners";
const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");

// GNOME's notification settings, where its schema is installed and has the key (GSettings
// aborts on a missing schema or key, so both are looked up first).
GSettings* notificationSettings() {
    GSettingsSchemaSource* source = g_settings_schema_source_get_default();
    if (!source) return nullptr;
    GSettingsSchema* schema = g_settings_schema_source_lookup(source, kSchema, TRUE);
    if (!schema) return nullptr;
    const bool hasKey = g_settings_schema_has_key(schema, kBanners);
    g_settings_schema_unref(schema);
    return hasKey ? g_settings_new(kSchema) : nullptr;
}

}  // namespace

DoNotDisturb::DoNotDisturb(QDBusConnection bus) {
    // GSettings hears of changes over GLib's own connection to the session bus, which by
    // default ends the process when the bus goes: the pet outlives its bus.
    if (GDBusConnection* session = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr)) {
        g_dbus_connection_set_exit_on_close(session, FALSE);
        glibBus_ = session;
    }
    notifications_ = notificationSettings();
    if (notifications_) {
        changedHandler_ = g_signal_connect_swapped(
            notifications_, "changed::show-banners",
            G_CALLBACK(+[](DoNotDisturb* self) { self->readBanners(); }), this);
        readBanners();
    }
    if (bus.isConnected()) followInhibited(bus);
}

DoNotDisturb::~DoNotDisturb() {
    if (notifications_) {
        g_signal_handler_disconnect(notifications_, changedHandler_);
        g_object_unref(notifications_);
    }
    if (glibBus_) g_object_unref(glibBus_);
}

void DoNotDisturb::readBanners() {
    set(bannersOff_, !g_settings_get_boolean(notifications_, kBanners));
}

void DoNotDisturb::set(bool& source, bool value) {
    const bool was = on();
    source = value;
    if (on() != was) traceQuiet(on());
}

void DoNotDisturb::propertiesChanged(const QString& interface, const QVariantMap& changed,
                                     const QStringList&) {
    if (interface != kService) return;
    if (const auto it = changed.find(QStringLiteral("Inhibited")); it != changed.end())
        set(inhibited_, it->toBool());
}

// Asked once and then followed by its change signal; a server without the property answers
// with an error, and the pet never hears it on.
void DoNotDisturb::followInhibited(QDBusConnection bus) {
    bus.connect(kService, kPath, QStringLiteral("org.freedesktop.DBus.Properties"),
                QStringLiteral("PropertiesChanged"), this,
                SLOT(propertiesChanged(QString, QVariantMap, QStringList)));
    QDBusMessage get = QDBusMessage::createMethodCall(
        kService, kPath, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    get << kService << QStringLiteral("Inhibited");
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(get), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* w) {
        const QDBusReply<QDBusVariant> reply = *w;
        if (reply.isValid()) set(inhibited_, reply.value().variant().toBool());
        w->deleteLater();
    });
}

}  // namespace pets
