// The English texts against what the controller shows: every title of its menus in every state
// they take (alone, with the partner awake and asleep, each switch either way) and every
// message, for both pets, reads in English once the built English texts are installed.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QTranslator>
#include <set>

#include "shell/language.h"
#include "tests/app/pair_fixture.h"

namespace pets {
namespace {

using testing::AppFixture;
using testing::PairFixture;

void collect(const Menu& menu, std::set<std::string>& texts) {
    for (const MenuItem& item : menu) {
        if (!item.title.empty()) texts.insert(item.title);
        collect(item.submenu, texts);
    }
}

// The menus of `app` with each switch as it is and turned over, and asleep.
void collectEveryState(AppDelegate& app, std::set<std::string>& texts) {
    collect(app.buildMenu(), texts);
    for (const MenuAction action : {MenuAction::doAutoSleep, MenuAction::doRemind,
                                    MenuAction::doVoice, MenuAction::doSleep}) {
        app.perform(action, "");
        collect(app.buildMenu(), texts);
    }
}

TEST(EnglishTexts, EveryMenuTitleAndMessageReadsInEnglish) {
    QTranslator english;
    ASSERT_TRUE(english.load(PETS_ENGLISH_QM)) << PETS_ENGLISH_QM;
    QCoreApplication::installTranslator(&english);
    std::set<std::string> texts;

    PairFixture pair;  // each sees the other awake
    collect(pair.b.app->buildMenu(), texts);
    collectEveryState(*pair.a.app, texts);  // 糯糯 ends asleep
    pair.frames(2);                         // a report or two later
    collectEveryState(*pair.b.app, texts);  // 朵朵 sees it asleep, and ends asleep
    pair.frames(2);
    collect(pair.a.app->buildMenu(), texts);

    for (Char c : {nuonuoChar(), duoduoChar()}) {
        AppFixture alone(c);  // the partner not running, the welcome not yet seen
        alone.app->applicationDidFinishLaunching();
        collectEveryState(*alone.app, texts);
        alone.app->doCallPartner();  // the partner is not installed here
        texts.insert(c.title);       // the messages' and the tray's title
        for (const Alert& alert : alone.alerts->shown) {
            texts.insert(alert.message);
            texts.insert(alert.informative);
            texts.insert(alert.buttons.begin(), alert.buttons.end());
        }
    }
    texts.erase("");

    const QRegularExpression chinese("[\\x{3000}-\\x{303f}\\x{4e00}-\\x{9fff}\\x{ff00}-\\x{ffef}]");
    for (const std::string& text : texts) {
        const QString shown = localized(text);
        EXPECT_FALSE(shown.contains(chinese)) << text << " reads " << shown.toStdString();
    }
    EXPECT_EQ(localized("找朵朵玩（朵朵没在运行）"), "Play with Duoduo (Duoduo is not running)");
    QCoreApplication::removeTranslator(&english);
    EXPECT_EQ(localized("退出"), "退出") << "without the English texts, the Chinese";
}

}  // namespace
}  // namespace pets
