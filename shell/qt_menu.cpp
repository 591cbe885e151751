/*
 * Builds a QMenu tree from the plain menu model by recursion, one QMenu for each nested list, and
 * wires enabled items without a submenu to the caller's command callback.
 */
#include "shell/qt_menu.h"

namespace pets {

namespace {

void fill(QMenu& target, const Menu& menu, const MenuCommand& run) {
    for (const MenuItem& item : menu) {
        if (item.separator) {
            target.addSeparator();
            continue;
        }
        const QString title = QString::fromStdString(item.title);
        if (!item.submenu.empty()) {
            fill(*target.addMenu(title), item.submenu, run);
            continue;
        }
        QAction* action = target.addAction(title);
        action->setEnabled(item.enabled());
        if (item.choice) {
            action->setCheckable(true);
            action->setChecked(item.chosen);
        }
        if (item.enabled()) {
            // The lambda holds its own copies of the callback, action and value, because it runs
            // on a later click, when the model passed in may be gone.
            QObject::connect(action, &QAction::triggered,
                             [run, a = item.action, v = item.value] { run(a, v); });
        }
    }
}

}  // namespace

std::unique_ptr<QMenu> toQMenu(const Menu& menu, const MenuCommand& run) {
    auto out = std::make_unique<QMenu>();
    fill(*out, menu, run);
    return out;
}

}  // namespace pets
