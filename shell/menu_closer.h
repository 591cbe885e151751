#pragma once
// Under XWayland the X server sees neither the clicks nor the keys that go to native Wayland
// windows, so a menu's pointer and keyboard grabs cannot tell it that the user went elsewhere:
// the menu would stay open until an item is chosen. This closes it (and its open submenus)
// once the pointer has been away from the app's windows for a short while: away where the
// compositor reported it (CompositorBridge), else where the X server has it. Where the
// compositor tells of Escape pressed for the menu, that closes the innermost open one, as
// Escape does on X11.

#include <QMenu>
#include <QObject>
#include <QTimer>
#include <memory>

namespace pets {

class CompositorBridge;

class MenuCloser final : public QObject {
  public:
    // Looks where the pointer is for as long as `menu` lives (it owns the closer); `bridge`
    // may be null.
    static void closeWhenThePointerStaysAway(QMenu& menu,
                                             std::shared_ptr<const CompositorBridge> bridge);

  private:
    MenuCloser(QMenu& menu, std::shared_ptr<const CompositorBridge> bridge);
    void look();
    bool pointerAway() const;
    void closeMenu();
    void closeInnermost();

    QMenu& menu_;
    std::shared_ptr<const CompositorBridge> bridge_;
    QTimer look_;
    int awayLooks_ = 0;  // looks in a row that found the pointer away
};

}  // namespace pets
