// Pointer gestures, the click handlers, the menu model and its commands.
#include <gtest/gtest.h>

#include <algorithm>

#include "character/builtin_chars.h"
#include "tests/app/app_fixture.h"
#include "tests/unit/test_chars.h"

namespace pets {
namespace {

using testing::AppFixture;

struct Launched : AppFixture {
    explicit Launched(Char c = nuonuoChar()) : AppFixture(std::move(c)) {
        settings->values[Settings::kWelcomeShown] = true;
        app->applicationDidFinishLaunching();
        app->pet().x = 700;
        app->pet().y = 100;
        clock->advance(10);
    }
    void click(int count = 1) {
        app->pointer().mouseDown({700, 150});
        app->pointer().mouseUp(count);
    }
};

std::vector<std::string> titles(const Menu& menu) {
    std::vector<std::string> out;
    for (const MenuItem& item : menu)
        out.push_back(item.separator ? "---" : item.title);
    return out;
}

// The item titled `title`; a test failure and an empty item when there is none.
const MenuItem& titled(const Menu& menu, const std::string& title) {
    // Static because the function returns a reference, which has to outlive the call.
    static const MenuItem kMissing;
    const auto it =
        std::find_if(menu.begin(), menu.end(), [&](const MenuItem& i) { return i.title == title; });
    // Refers into `menu`, so the result is valid only while the caller keeps that menu.
    if (it != menu.end()) return *it;
    ADD_FAILURE() << "no menu item " << title;
    return kMissing;
}

TEST(AppPointer, AClickPlaysTheClickCueAndASilentReaction) {
    Launched f;
    f.click();
    EXPECT_EQ(f.sound->played.size(), 1u);
    // A search from position 0 can match only at the very start, so this checks the prefix and
    // leaves the rest of the cue's name open.
    EXPECT_EQ(f.sound->played[0].file.rfind("nn_click_", 0), 0u);
    EXPECT_EQ(f.app->pet().mode, Mode::pose);
    const std::string pose = f.app->pet().poseName;
    EXPECT_TRUE(pose == "hop" || pose == "wiggle" || pose == "happy") << pose;
}

TEST(AppPointer, TheFourthQuickClickAnnoysAndTheFifthStartsANewCount) {
    Launched f;
    for (int i = 0; i < 3; ++i) {
        f.click();
        f.clock->advance(0.5);
    }
    const std::size_t soundsBefore = f.sound->played.size();
    f.click();
    EXPECT_EQ(f.app->pet().poseName, "annoyed");
    ASSERT_EQ(f.sound->played.size(), soundsBefore + 1);
    EXPECT_EQ(f.sound->played.back().file, "nn_annoyed");  // the pose's own cue, no click cue
    // The count starts again: three quick clicks more do not annoy it anew, a fourth does.
    const auto annoyed = [&] {
        const std::vector<std::string> files = f.sound->files();
        return std::count(files.begin(), files.end(), "nn_annoyed");
    };
    for (int i = 0; i < 3; ++i) {
        f.clock->advance(0.5);
        f.click();
    }
    EXPECT_EQ(annoyed(), 1);
    f.clock->advance(0.5);
    f.click();
    EXPECT_EQ(annoyed(), 2);

    Launched slow;
    for (int i = 0; i < 4; ++i) {
        slow.click();
        slow.clock->advance(0.6);  // the first falls out of the 1.6 s window
    }
    EXPECT_NE(slow.app->pet().poseName, "annoyed");
}

TEST(AppPointer, ClickingASleepingPetWakesIt) {
    Launched f;
    f.app->pet().toggleSleep();
    f.clock->advance(1);
    f.sound->played.clear();
    f.click();
    EXPECT_EQ(f.app->pet().mode, Mode::idle);
    EXPECT_EQ(f.sound->files(), std::vector<std::string>{"nn_wake"});
    // The click that woke it counts towards no annoyance: three quick ones more do not annoy.
    for (int i = 0; i < 3; ++i) {
        f.clock->advance(0.5);
        f.click();
    }
    EXPECT_NE(f.app->pet().poseName, "annoyed");
}

TEST(AppPointer, ADoubleClickStrollsTowardsTheMiddle) {
    Launched f;
    f.click(1);
    f.clock->advance(1);
    // The count makes this a double click, although a whole second has passed since the first.
    f.click(2);
    EXPECT_EQ(f.app->pet().mode, Mode::walk);
    EXPECT_EQ(f.app->pet().walkDir, 1);  // 700 is left of the desktop's middle, 720
}

TEST(AppPointer, DragCarriesThePetAtItsOffsetAndDropsItOnce) {
    Launched f;
    auto sounds = [&] { return f.sound->files(); };
    f.app->pointer().mouseDown({690, 160});               // grab: (+10, −60)
    f.app->pointer().mouseDragged({691, 160}, {0.6, 0});  // too small to start a drag
    EXPECT_EQ(f.app->pet().mode, Mode::idle);
    f.app->pointer().mouseDragged({800, 300}, {5, 3});
    f.app->pointer().mouseDragged({820, 310}, {20, 10});
    EXPECT_EQ(f.app->pet().mode, Mode::drag);
    // The grab offset is kept: 820 + 10 = 830 and 310 − 60 = 250.
    EXPECT_EQ(f.app->pet().x, 830);
    EXPECT_EQ(f.app->pet().y, 250);
    // The last event's 20 points across, times 60 per second.
    EXPECT_EQ(f.app->pet().vx, 1200);
    f.clock->advance(1);
    f.app->pointer().mouseUp(1);
    EXPECT_EQ(f.app->pet().mode, Mode::idle);
    EXPECT_EQ(sounds(), (std::vector<std::string>{"nn_pickup", "nn_drop"}));

    Launched g;
    g.app->pointer().mouseDown({700, 150});
    // A jitter of 0.6 points does not start a drag, so the release still counts as a click and the
    // pet reacts with a pose.
    g.app->pointer().mouseDragged({700.6, 150}, {0.6, 0});
    g.app->pointer().mouseUp(1);
    EXPECT_EQ(g.app->pet().mode, Mode::pose);  // a click
}

TEST(AppPointer, ASecondaryClickPopsUpAFreshMenu) {
    Launched f;
    // Called on the pet itself and not through perform, which is why the status menu keeps its old
    // entry.
    f.app->pet().toggleSleep();
    f.app->pointer().rightMouseDown();
    ASSERT_EQ(f.poppedUp.size(), 1u);
    EXPECT_EQ(f.poppedUp[0][3].title, "醒醒");
    EXPECT_EQ(f.status->menu[3].title, "睡觉");  // the status menu is stale until rebuilt
}

TEST(AppMenu, HoldsEveryCommandInOrder) {
    Char c = nuonuoChar();
    c.partnerID.reset();
    Launched f(c);
    EXPECT_EQ(
        titles(f.app->buildMenu()),
        (std::vector<std::string>{"动作", "---", "飞一飞", "睡觉", "自动睡觉：已开（久不操作就睡）",
                                  "整点提醒：已开（整点和久坐提醒）", "声音：已开（点我关闭）",
                                  "开机启动：已关（点我打开）", "全屏时隐藏：已开（点我关闭）",
                                  "大小", "---", "去账号看看", "---", "回到角落", "退出"}));
    const Menu menu = f.app->buildMenu();
    ASSERT_EQ(menu[0].submenu.size(), c.poses.size());
    for (std::size_t i = 0; i < c.poses.size(); ++i) {
        EXPECT_EQ(menu[0].submenu[i].title, c.poses[i].label);
        EXPECT_EQ(menu[0].submenu[i].value, c.poses[i].key);
    }
    const Menu& accounts = menu[11].submenu;
    ASSERT_EQ(accounts.size(), 2u);
    EXPECT_EQ(accounts[0].title, "朵朵和糯糯 · 抖音");
    EXPECT_EQ(accounts[1].title, "朵朵和糯糯 · 小红书");
    EXPECT_EQ(accounts[0].value.rfind("https://", 0), 0u);
    EXPECT_FALSE(menu[1].enabled());
    EXPECT_TRUE(menu[13].enabled());
}

TEST(AppMenu, LabelsFollowTheCharacterAndItsState) {
    Char plain = testing::plainChar();
    Launched f(plain);
    const std::vector<std::string> t = titles(f.app->buildMenu());
    EXPECT_EQ(t[2], "走一走");                      // a character that does not hover walks
    EXPECT_EQ(t[6], "开机启动：已关（点我打开）");  // no sounds: no sound entry before it
    EXPECT_EQ(t[7], "全屏时隐藏：已开（点我关闭）");
    EXPECT_EQ(t[8], "大小");
    EXPECT_EQ(t[9], "---");
    const Menu menu = f.app->buildMenu();
    EXPECT_EQ(titled(menu, "去账号看看").submenu[0].title, "果果 · 抖音");
}

TEST(AppMenu, TogglesFlipTheStoreAndRebuildTheStatusMenu) {
    struct Case {
        MenuAction action;
        const char* key;
        std::size_t entry;
        const char* offTitle;
    };
    for (const Case& tc :
         {Case{MenuAction::doAutoSleep, "autoSleepOff", 4, "自动睡觉：已关（点我打开）"},
          Case{MenuAction::doRemind, "remindOff", 5, "整点提醒：已关（点我打开）"},
          Case{MenuAction::doVoice, "voiceMuted", 6, "声音：已关（点我打开）"},
          Case{MenuAction::doFullscreenHide, "fullscreenHideOff", 8,
               "全屏时隐藏：已关（点我打开）"}}) {
        Char c = nuonuoChar();
        c.partnerID.reset();
        Launched f(c);
        const int builds = f.status->builds;
        f.app->perform(tc.action, "");
        EXPECT_TRUE(f.settings->values[tc.key]) << tc.key;
        EXPECT_EQ(f.status->builds, builds + 1);
        EXPECT_EQ(f.status->menu[tc.entry].title, tc.offTitle);
        f.app->perform(tc.action, "");
        EXPECT_FALSE(f.settings->values[tc.key]) << tc.key;
    }
}

TEST(AppMenu, TheAutostartSwitchFollowsTheEntryAndSaysWhenItFails) {
    Char c = nuonuoChar();
    c.partnerID.reset();
    Launched f(c);
    EXPECT_EQ(f.status->menu[7].title, "开机启动：已关（点我打开）");
    f.app->perform(MenuAction::doAutostart, "");
    EXPECT_TRUE(f.autostart->on);
    EXPECT_EQ(f.status->menu[7].title, "开机启动：已开（点我关闭）");
    EXPECT_EQ(f.status->menu[7].action, MenuAction::doAutostart);
    f.app->perform(MenuAction::doAutostart, "");
    EXPECT_FALSE(f.autostart->on);
    EXPECT_EQ(f.status->menu[7].title, "开机启动：已关（点我打开）");
    EXPECT_TRUE(f.alerts->shown.empty());

    // From here the fake reports a failure. The alert passes its text on as the informative part,
    // and the title stays at off because it follows the entry, not the command.
    f.autostart->failure = "/home/u/.config/autostart：Permission denied";
    f.app->perform(MenuAction::doAutostart, "");
    ASSERT_EQ(f.alerts->shown.size(), 1u);
    EXPECT_EQ(f.alerts->shown[0].message, "开机启动没能设置好");
    EXPECT_EQ(f.alerts->shown[0].informative, *f.autostart->failure);
    EXPECT_TRUE(f.alerts->shown[0].near);
    EXPECT_EQ(f.status->menu[7].title, "开机启动：已关（点我打开）");
}

TEST(AppMenu, OnlyTurningSoundOnPlaysTheClickCue) {
    Launched f;
    // Sound starts switched on: this call turns it off and must stay silent, the second turns it
    // on again.
    f.app->doVoice();
    EXPECT_TRUE(f.sound->played.empty());
    f.clock->advance(1);
    f.app->doVoice();
    ASSERT_EQ(f.sound->played.size(), 1u);
    EXPECT_EQ(f.sound->played[0].file.rfind("nn_click_", 0), 0u);
}

// Another program's ask plays a pose of the character's own, with its sound, a few a second at
// most; an asleep pet sleeps on.
TEST(AppReact, PlaysItsOwnPosesAFewASecondAndLetsASleepingPetSleep) {
    Launched f;
    EXPECT_EQ(f.app->react("dance"), Reaction::played);
    EXPECT_EQ(f.app->pet().poseName, "dance");
    EXPECT_EQ(f.sound->files().back(), "nn_dance");

    const std::size_t cues = f.sound->played.size();
    f.clock->advance(kReactionGap / 2);
    EXPECT_EQ(f.app->react("hop"), Reaction::tooSoon);
    EXPECT_EQ(f.app->pet().poseName, "dance");
    EXPECT_EQ(f.app->react("cheer"), Reaction::unknownPose);
    EXPECT_EQ(f.app->react(""), Reaction::unknownPose);
    EXPECT_EQ(f.sound->played.size(), cues) << "a refused ask made a sound";
    f.clock->advance(kReactionGap);
    EXPECT_EQ(f.app->react("hop"), Reaction::played);
    EXPECT_EQ(f.app->pet().poseName, "hop");

    f.app->perform(MenuAction::doSleep, "");
    f.clock->advance(1);
    EXPECT_EQ(f.app->react("happy"), Reaction::asleep);
    EXPECT_EQ(f.app->pet().mode, Mode::sleep);
}

TEST(AppMenu, CommandsActOnThePet) {
    Launched f;
    f.app->perform(MenuAction::doPose, "dance");
    EXPECT_EQ(f.app->pet().poseName, "dance");
    EXPECT_EQ(f.sound->files().back(), "nn_dance");
    f.app->perform(MenuAction::doPose, "");
    EXPECT_EQ(f.app->pet().poseT, 0);

    // Unlike toggleSleep called on the pet, the command also rebuilds the status menu, so its
    // entry changes at once.
    f.app->perform(MenuAction::doSleep, "");
    EXPECT_EQ(f.app->pet().mode, Mode::sleep);
    EXPECT_EQ(f.status->menu[3].title, "醒醒");

    // Given while the pet sleeps: going home also wakes it.
    f.app->perform(MenuAction::doHome, "");
    EXPECT_EQ(f.app->pet().mode, Mode::idle);
    EXPECT_EQ(f.app->pet().x, 1440 - 310);
    EXPECT_EQ(f.app->pet().y, 80);

    f.app->perform(MenuAction::doWalk, "");
    // Home, at x = 1130, is right of the middle at 720, so the stroll heads left.
    EXPECT_EQ(f.app->pet().walkDir, -1);

    f.app->perform(MenuAction::openAccount, "https://example.invalid/profile");
    EXPECT_EQ(f.workspace->opened, std::vector<std::string>{"https://example.invalid/profile"});

    f.app->perform(MenuAction::quit, "");
    EXPECT_EQ(f.terminations, 1);
}

}  // namespace
}  // namespace pets
