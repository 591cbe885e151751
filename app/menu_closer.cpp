#include "app/menu_closer.h"

#include <QApplication>
#include <vector>

#include "app/x11_display.h"

namespace pets {

namespace {

// Looks at the pointer every kLookMs; kAwayLooks in a row away close the menu: long enough
// to cross a gap between the menu and the pet, short enough to read as a reply to the move.
// The X server tells nothing when the pointer goes to a native window but where it is now.
constexpr int kLookMs = 150;
constexpr int kAwayLooks = 3;

std::vector<std::uintptr_t> shownWindows() {
    std::vector<std::uintptr_t> out;
    for (const QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && w->internalWinId()) out.push_back(w->internalWinId());
    }
    return out;
}

}  // namespace

void MenuCloser::closeWhenThePointerStaysAway(QMenu& menu) {
    new MenuCloser(menu);
}

MenuCloser::MenuCloser(QMenu& menu) : QObject(&menu), menu_(menu) {
    look_.setInterval(kLookMs);
    connect(&look_, &QTimer::timeout, this, &MenuCloser::look);
    look_.start();
}

void MenuCloser::look() {
    awayLooks_ = x11::pointerOverAnyOf(shownWindows()) ? 0 : awayLooks_ + 1;
    if (awayLooks_ >= kAwayLooks) closeMenu();
}

// The innermost open submenu first, up to the menu itself.
void MenuCloser::closeMenu() {
    while (QWidget* popup = QApplication::activePopupWidget()) {
        if (popup != &menu_ && !menu_.isAncestorOf(popup)) break;
        popup->close();
    }
}

}  // namespace pets
