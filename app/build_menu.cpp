// The menu as it stands at the moment it is built.
#include "app/accounts.h"
#include "app/app_delegate.h"
#include "app/pet_sizes.h"

namespace pets {

namespace {

// An entry without a submenu; the value carries what the action applies to, such as a pose key,
// and stays empty where the action alone says enough.
MenuItem item(std::string title, MenuAction action, std::string value = {}) {
    return {.title = std::move(title), .action = action, .value = std::move(value)};
}

// Shows each pose by its label but hands on its key as the value, in the order of c.poses; without
// poses the submenu is empty.
Menu poseItems(const Char& c) {
    Menu poses;
    for (const PoseEntry& pose : c.poses)
        poses.push_back(item(pose.label, MenuAction::doPose, pose.key));
    return poses;
}

// The account is looked up by a key derived from the character's id; when none is found the
// submenu is empty, while its parent entry stays in the menu.
Menu accountItems(const Char& c) {
    const auto found = accountList().find(ownAccountKey(c.id));
    if (found == accountList().end()) return {};
    const Account& a = found->second;
    return {item(a.name + " · 抖音", MenuAction::openAccount, a.douyin),
            item(a.name + " · 小红书", MenuAction::openAccount, a.xhs)};
}

// The joint actions, chosen only while the partner is alive.
Menu pairItems(bool alive) {
    const std::pair<const char*, MenuAction> actions[] = {
        {"打个招呼", MenuAction::doPairGreet}, {"一起跳舞", MenuAction::doPairDance},
        {"一起听歌", MenuAction::doPairMusic}, {"抱抱", MenuAction::doPairHug},
        {"逗一逗", MenuAction::doPairTease},
    };
    Menu items;
    // With the partner gone the titles stay listed, but each carries MenuAction::none in place of
    // its action.
    for (const auto& [title, action] : actions)
        items.push_back(item(title, alive ? action : MenuAction::none));
    return items;
}

Menu sizeItems(double current) {
    Menu sizes;
    for (const PetSize& size : kPetSizes) {
        MenuItem choice = item(size.title, MenuAction::doSize, size.key);
        choice.choice = true;
        choice.chosen = size.scale == current;
        sizes.push_back(std::move(choice));
    }
    return sizes;
}

}  // namespace

Menu AppDelegate::buildMenu() const {
    Menu menu;
    menu.push_back({.title = "动作", .submenu = poseItems(c)});
    menu.push_back(MenuItem::sep());
    menu.push_back(item(c.hover > 0 ? "飞一飞" : "走一走", MenuAction::doWalk));
    menu.push_back(item(pet_.mode == Mode::sleep ? "醒醒" : "睡觉", MenuAction::doSleep));
    if (c.partnerID) {
        const std::string& n = c.partnerName;
        const bool alive = partnerAlive();
        menu.push_back({.title = alive ? "找" + n + "玩" : "找" + n + "玩（" + n + "没在运行）",
                        .submenu = pairItems(alive)});
        const std::string call = !alive                 ? "把" + n + "叫出来"
                                 : partner_->sleeping() ? "叫醒" + n
                                                        : "叫" + n + "过来";
        menu.push_back(item(call, MenuAction::doCallPartner));
    }
    menu.push_back(item(setting(Settings::kAutoSleepOff) ? "自动睡觉：已关（点我打开）"
                                                         : "自动睡觉：已开（久不操作就睡）",
                        MenuAction::doAutoSleep));
    menu.push_back(item(setting(Settings::kRemindOff) ? "整点提醒：已关（点我打开）"
                                                      : "整点提醒：已开（整点和久坐提醒）",
                        MenuAction::doRemind));
    if (!c.sounds.empty()) {
        menu.push_back(item(
            setting(Settings::kVoiceMuted) ? "声音：已关（点我打开）" : "声音：已开（点我关闭）",
            MenuAction::doVoice));
    }
    if (platform_.autostart) {
        menu.push_back(item(platform_.autostart->isOn() ? "开机启动：已开（点我关闭）"
                                                        : "开机启动：已关（点我打开）",
                            MenuAction::doAutostart));
    }
    menu.push_back(item(setting(Settings::kFullscreenHideOff) ? "全屏时隐藏：已关（点我打开）"
                                                              : "全屏时隐藏：已开（点我关闭）",
                        MenuAction::doFullscreenHide));
    menu.push_back({.title = "大小", .submenu = sizeItems(pet_.size)});
    menu.push_back(MenuItem::sep());
    menu.push_back({.title = "去账号看看", .submenu = accountItems(c)});
    menu.push_back(MenuItem::sep());
    menu.push_back(item("回到角落", MenuAction::doHome));
    menu.push_back(item("退出", MenuAction::quit));
    return menu;
}

}  // namespace pets
