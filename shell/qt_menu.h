#pragma once
// Mirrors the plain menu model into a QMenu whose actions run the controller's commands.

#include <QMenu>
#include <functional>
#include <memory>

#include "app/menu.h"

namespace pets {

// A new QMenu (owned by the caller) holding `menu`; choosing an item calls `run`.
std::unique_ptr<QMenu> toQMenu(const Menu& menu, const MenuCommand& run);

}  // namespace pets
