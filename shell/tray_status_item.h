#pragma once
// The status item: a tray icon titled with the character's name that carries the menu.
// Without a tray host it stays hidden, and shows once a host appears (a panel usually starts
// after the pets at login): a StatusNotifierItem host on the session bus (KDE's panel, GNOME's
// AppIndicator extension, waybar) or an XEmbed tray. Every command is also on the pet's
// context menu.

#include <QDBusServiceWatcher>
#include <QIcon>
#include <QObject>
#include <QString>
#include <QSystemTrayIcon>
#include <QTimer>
#include <memory>

#include "app/menu.h"
#include "shell/qt_menu.h"

namespace pets {

class TrayStatusItem final : public QObject, public StatusItem {
  public:
    TrayStatusItem(const QIcon& icon, const QString& title);
    ~TrayStatusItem() override;
    TrayStatusItem(const TrayStatusItem&) = delete;
    TrayStatusItem& operator=(const TrayStatusItem&) = delete;

    void setMenu(const Menu& menu, MenuCommand run) override;

  private:
    void showOnceAHostIsThere();

    QIcon icon_;
    QString title_;
    // Made once a host is there: Qt chooses between a StatusNotifierItem and an XEmbed icon
    // when it makes its first icon (or first asks whether a tray is there) and keeps that
    // choice, so nothing of the tray is touched before.
    std::unique_ptr<QSystemTrayIcon> tray_;
    QDBusServiceWatcher watcher_;  // a StatusNotifierWatcher coming onto the bus or leaving
    bool watcherThere_ = false;
    QTimer hostCheck_;       // runs only while there is no host
    QMenu* menu_ = nullptr;  // deleted later: a command may rebuild the menu it runs from
};

}  // namespace pets
