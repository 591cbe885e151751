#pragma once
// The status item: a tray icon titled with the character's name that carries the menu.
// Without a tray host it stays hidden; every command is also on the pet's context menu.

#include <QSystemTrayIcon>

#include "app/menu.h"
#include "app/qt_menu.h"

namespace pets {

class TrayStatusItem final : public StatusItem {
  public:
    TrayStatusItem(const QIcon& icon, const QString& title, MenuCommand run);
    ~TrayStatusItem() override { delete menu_; }
    TrayStatusItem(const TrayStatusItem&) = delete;
    TrayStatusItem& operator=(const TrayStatusItem&) = delete;

    void setMenu(const Menu& menu) override;

  private:
    QSystemTrayIcon tray_;
    MenuCommand run_;
    QMenu* menu_ = nullptr;  // deleted later: a command may rebuild the menu it runs from
};

}  // namespace pets
