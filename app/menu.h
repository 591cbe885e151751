#pragma once
// The pet's one menu as plain data: the status item and the context menu both mirror it.
// An item without an action and without a submenu is shown disabled.

#include <functional>
#include <string>
#include <vector>

namespace pets {

enum class MenuAction {
    none,
    openAccount,
    doPose,
    doWalk,
    doVoice,
    doAutostart,
    doFullscreenHide,
    doSize,
    doCallPartner,
    doPairGreet,
    doPairDance,
    doPairMusic,
    doPairHug,
    doPairTease,
    doAutoSleep,
    doRemind,
    doSleep,
    doHome,
    quit,
};

struct MenuItem {
    std::string title = {};
    MenuAction action = MenuAction::none;
    std::string value = {};  // the represented object (a pose key, a URL, a size); empty when none
    std::vector<MenuItem> submenu = {};
    bool separator = false;
    // One of a few choices, shown with a check mark where it is the one chosen.
    bool choice = false;
    bool chosen = false;

    static MenuItem sep() { return {.separator = true}; }
    bool enabled() const { return action != MenuAction::none || !submenu.empty(); }
};

using Menu = std::vector<MenuItem>;

// Runs a chosen item's action with its value.
using MenuCommand = std::function<void(MenuAction, const std::string&)>;

class StatusItem {
  public:
    virtual ~StatusItem() = default;
    // Replaces the status item's menu; choosing an item calls `run`.
    virtual void setMenu(const Menu& menu, MenuCommand run) = 0;
};

}  // namespace pets
