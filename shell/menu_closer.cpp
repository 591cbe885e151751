#include "shell/menu_closer.h"

#include <QApplication>
#include <QWindow>
#include <algorithm>
#include <vector>

#include "shell/compositor_bridge.h"
#include "shell/x11_display.h"

namespace pets {

namespace {

// Looks at the pointer every kLookMs; kAwayLooks in a row away close the menu: long enough
// to cross a gap between the menu and the pet, short enough to read as a reply to the move.
// The X server tells nothing when the pointer goes to a native window but where it is now.
constexpr int kLookMs = 150;
constexpr int kAwayLooks = 3;

std::vector<const QWindow*> shownWindows() {
    std::vector<const QWindow*> out;
    for (const QWindow* w : QGuiApplication::topLevelWindows()) {
        if (w->isVisible() && w->handle()) out.push_back(w);
    }
    return out;
}

}  // namespace

void MenuCloser::closeWhenThePointerStaysAway(QMenu& menu,
                                              std::shared_ptr<const CompositorBridge> bridge) {
    new MenuCloser(menu, std::move(bridge));
}

MenuCloser::MenuCloser(QMenu& menu, std::shared_ptr<const CompositorBridge> bridge)
    : QObject(&menu), menu_(menu), bridge_(std::move(bridge)) {
    look_.setInterval(kLookMs);
    connect(&look_, &QTimer::timeout, this, &MenuCloser::look);
    look_.start();
    if (bridge_)
        connect(bridge_.get(), &CompositorBridge::menuCloseAsked, this,
                &MenuCloser::closeInnermost);
}

void MenuCloser::look() {
    awayLooks_ = pointerAway() ? awayLooks_ + 1 : 0;
    if (awayLooks_ >= kAwayLooks) closeMenu();
}

bool MenuCloser::pointerAway() const {
    const std::vector<const QWindow*> shown = shownWindows();
    const auto reported = bridge_ ? bridge_->pointer() : std::nullopt;
    if (const auto global = reported ? toQtGlobal(*reported) : std::nullopt) {
        return std::none_of(shown.begin(), shown.end(), [&](const QWindow* w) {
            return w->frameGeometry().contains(global->toPoint());
        });
    }
    std::vector<std::uintptr_t> ids;
    for (const QWindow* w : shown)
        ids.push_back(w->winId());
    return !x11::pointerOverAnyOf(ids);
}

void MenuCloser::closeInnermost() {
    QWidget* popup = QApplication::activePopupWidget();
    if (popup && (popup == &menu_ || menu_.isAncestorOf(popup))) popup->close();
}

// The innermost open submenu first, up to the menu itself.
void MenuCloser::closeMenu() {
    while (QWidget* popup = QApplication::activePopupWidget()) {
        if (popup != &menu_ && !menu_.isAncestorOf(popup)) break;
        popup->close();
    }
}

}  // namespace pets
