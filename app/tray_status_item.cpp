#include "app/tray_status_item.h"

#include <QCursor>

namespace pets {

TrayStatusItem::TrayStatusItem(const QIcon& icon, const QString& title) : tray_(icon) {
    tray_.setToolTip(title);
    QObject::connect(&tray_, &QSystemTrayIcon::activated, [this](auto reason) {
        if (reason == QSystemTrayIcon::Trigger && menu_) menu_->popup(QCursor::pos());
    });
    // Qt looks for a host only when the icon is shown: look again every two seconds until
    // one is there.
    hostCheck_.setInterval(2000);
    QObject::connect(&hostCheck_, &QTimer::timeout, [this] { showOnceAHostIsThere(); });
    showOnceAHostIsThere();
}

void TrayStatusItem::showOnceAHostIsThere() {
    if (!QSystemTrayIcon::isSystemTrayAvailable()) {
        if (!hostCheck_.isActive()) hostCheck_.start();
        return;
    }
    hostCheck_.stop();
    tray_.show();
}

void TrayStatusItem::setMenu(const Menu& menu, MenuCommand run) {
    QMenu* fresh = toQMenu(menu, run).release();
    tray_.setContextMenu(fresh);
    if (menu_) menu_->deleteLater();
    menu_ = fresh;
}

}  // namespace pets
