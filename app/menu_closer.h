#pragma once
// Under XWayland the X server sees neither the clicks nor the keys that go to native Wayland
// windows, so a menu's pointer and keyboard grabs cannot tell it that the user went elsewhere:
// the menu would stay open until an item is chosen. This closes it (and its open submenus)
// once the pointer has been away from the app's windows for a short while.

#include <QMenu>
#include <QObject>
#include <QTimer>

namespace pets {

class MenuCloser final : public QObject {
  public:
    // Looks where the pointer is for as long as `menu` lives (it owns the closer).
    static void closeWhenThePointerStaysAway(QMenu& menu);

  private:
    explicit MenuCloser(QMenu& menu);
    void look();
    void closeMenu();

    QMenu& menu_;
    QTimer look_;
    int awayLooks_ = 0;  // looks in a row that found the pointer away
};

}  // namespace pets
