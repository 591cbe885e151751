#pragma once
// The status item: a tray icon titled with the character's name that carries the menu.
// Without a tray host it stays hidden, and shows once a host appears (a panel usually starts
// after the pets at login); every command is also on the pet's context menu.

#include <QSystemTrayIcon>
#include <QTimer>

#include "app/menu.h"
#include "app/qt_menu.h"

namespace pets {

class TrayStatusItem final : public StatusItem {
  public:
    TrayStatusItem(const QIcon& icon, const QString& title);
    ~TrayStatusItem() override { delete menu_; }
    TrayStatusItem(const TrayStatusItem&) = delete;
    TrayStatusItem& operator=(const TrayStatusItem&) = delete;

    void setMenu(const Menu& menu, MenuCommand run) override;

  private:
    void showOnceAHostIsThere();

    QSystemTrayIcon tray_;
    QTimer hostCheck_;  // runs only while there is no host
    QMenu* menu_ = nullptr;  // deleted later: a command may rebuild the menu it runs from
};

}  // namespace pets
