/*
 * Shows the tray icon as soon as something can display it, and keeps its menu up to date. The
 * constructor, the watcher's registration signal and a timer all lead to showOnceAHostIsThere(),
 * which creates the icon at most once. setMenu() may come before or after that: the menu is kept
 * in menu_ and attached when the icon is made.
 */
#include "shell/tray_status_item.h"

#include <QCursor>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>

#include "shell/x11_display.h"

namespace pets {

namespace {

constexpr const char* kWatcher = "org.kde.StatusNotifierWatcher";

// Whether a StatusNotifierItem host is registered with the session bus's watcher.
bool notifierHostRegistered() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    QDBusMessage get = QDBusMessage::createMethodCall(kWatcher, "/StatusNotifierWatcher",
                                                      "org.freedesktop.DBus.Properties", "Get");
    get.setArguments({kWatcher, "IsStatusNotifierHostRegistered"});
    // Blocks the caller for at most a second; an error or a timeout counts as no host.
    const QDBusMessage reply = bus.call(get, QDBus::Block, 1000);
    return reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty() &&
           reply.arguments().front().value<QDBusVariant>().variant().toBool();
}

}  // namespace

TrayStatusItem::TrayStatusItem(const QIcon& icon, const QString& title)
    : icon_(icon),
      title_(title),
      watcher_(kWatcher, QDBusConnection::sessionBus(), QDBusServiceWatcher::WatchForRegistration) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    watcherThere_ = bus.isConnected() && bus.interface()->isServiceRegistered(kWatcher).value();
    connect(&watcher_, &QDBusServiceWatcher::serviceRegistered, this, [this] {
        watcherThere_ = true;
        showOnceAHostIsThere();
    });
    connect(&watcher_, &QDBusServiceWatcher::serviceUnregistered, this,
            [this] { watcherThere_ = false; });
    // A host can register some time after the watcher, and an XEmbed tray sends no signal here, so
    // both are looked for again every two seconds.
    hostCheck_.setInterval(2000);
    connect(&hostCheck_, &QTimer::timeout, this, [this] { showOnceAHostIsThere(); });
    showOnceAHostIsThere();
}

TrayStatusItem::~TrayStatusItem() {
    // The icon goes first, as it still points to the menu.
    tray_.reset();
    delete menu_;
}

void TrayStatusItem::showOnceAHostIsThere() {
    if (tray_) return;
    if (!(watcherThere_ && notifierHostRegistered()) && !x11::hasXEmbedTray()) {
        if (!hostCheck_.isActive()) hostCheck_.start();
        return;
    }
    hostCheck_.stop();
    tray_ = std::make_unique<QSystemTrayIcon>(icon_);
    tray_->setToolTip(title_);
    connect(tray_.get(), &QSystemTrayIcon::activated, this, [this](auto reason) {
        if (reason == QSystemTrayIcon::Trigger && menu_) menu_->popup(QCursor::pos());
    });
    if (menu_) tray_->setContextMenu(menu_);
    tray_->show();
}

void TrayStatusItem::setMenu(const Menu& menu, MenuCommand run) {
    QMenu* fresh = toQMenu(menu, run).release();
    // The icon gets the new menu before the old one is given up, so it is never left with a
    // deleted one.
    if (tray_) tray_->setContextMenu(fresh);
    if (menu_) menu_->deleteLater();
    menu_ = fresh;
}

}  // namespace pets
