// The real settings file under a private XDG config directory.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/qt_settings_store.h"

namespace pets {
namespace {

// One private config directory for the process (Qt reads XDG_CONFIG_HOME once); each test
// uses an app name of its own.
QString configHome() {
    static QTemporaryDir dir;
    static const bool set = qputenv("XDG_CONFIG_HOME", dir.path().toLocal8Bit());
    (void)set;
    return dir.path();
}

class SettingsFile : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_FALSE(configHome().isEmpty()); }
    QString path() const { return configHome() + "/mosswick/" + app + ".ini"; }
    void writeRaw(const QByteArray& bytes) const {
        QDir().mkpath(configHome() + "/mosswick");
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QByteArray readRaw(const QString& file) const {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(unreadable)");
    }
    // A store whose notices are collected.
    std::unique_ptr<QtSettingsStore> store() {
        return std::make_unique<QtSettingsStore>(
            app, [this](const std::string& notice) { notices.push_back(notice); });
    }

    QString app =
        QString::fromUtf8(::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::vector<std::string> notices;
};

// Sets an environment variable for one scope, or unsets it (a null value).
class ScopedEnv {
  public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) ::setenv(name, value, 1);
        else ::unsetenv(name);
    }
    ~ScopedEnv() {
        if (old_) ::setenv(name_, old_->c_str(), 1);
        else ::unsetenv(name_);
    }

  private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST_F(SettingsFile, AbsentKeysReadFalseAndWritesSurviveARestart) {
    {
        QtSettingsStore store(app);
        EXPECT_FALSE(store.boolFor("voiceMuted"));
        EXPECT_FALSE(QFile::exists(path()));  // nothing is written until a switch is set
        store.setBool("voiceMuted", true);
        store.setBool("remindOff", false);
        EXPECT_TRUE(QFile::exists(path()));  // on disk at once, not at exit
    }
    QtSettingsStore restarted(app);
    EXPECT_TRUE(restarted.boolFor("voiceMuted"));
    EXPECT_FALSE(restarted.boolFor("remindOff"));
    EXPECT_FALSE(restarted.boolFor("autoSleepOff"));
}

TEST_F(SettingsFile, GarbageReadsAsDefaultsAndTheNextWriteRepairsIt) {
    struct Case {
        const char* what;
        QByteArray bytes;
    };
    for (const Case& tc : {Case{"binary", QByteArray("\x00\xff\x13garbage\x00[", 12)},
                           Case{"odd values", "[General]\nvoiceMuted=maybe\nremindOff=1\n"},
                           Case{"truncated", "[Gen"}}) {
        writeRaw(tc.bytes);
        {
            QtSettingsStore store(app);
            EXPECT_FALSE(store.boolFor("voiceMuted")) << tc.what;
            EXPECT_FALSE(store.boolFor("remindOff")) << tc.what;
            store.setBool("autoSleepOff", true);
        }
        QtSettingsStore reread(app);
        EXPECT_TRUE(reread.boolFor("autoSleepOff")) << tc.what;
        QFile::remove(path());
    }
}

// People keep their dotfiles elsewhere and link them in: every write goes to the link's target,
// which is replaced whole, and the link stays a link.
TEST_F(SettingsFile, LinksAreWrittenThroughToTheirTarget) {
    QTemporaryDir elsewhere;
    const QString target = elsewhere.path() + "/pets.ini";
    struct Case {
        const char* what;
        QByteArray before;  // the target's content; null: no target yet
        int hops;           // links in a chain
    };
    for (const Case& tc : {Case{"a link to settings", "[General]\nremindOff=true\n", 1},
                           Case{"a link to nothing yet", QByteArray(), 1},
                           Case{"a chain of links", "[General]\nremindOff=true\n", 2}}) {
        QFile::remove(target);
        if (!tc.before.isNull()) {
            QFile t(target);
            ASSERT_TRUE(t.open(QIODevice::WriteOnly));
            t.write(tc.before);
        }
        QDir().mkpath(configHome() + "/mosswick");
        QFile::remove(path());
        QFile::remove(path() + ".hop");
        ASSERT_TRUE(QFile::link(target, tc.hops == 2 ? path() + ".hop" : path()));
        if (tc.hops == 2) {
            ASSERT_TRUE(QFile::link(path() + ".hop", path()));
        }
        {
            auto settings = store();
            EXPECT_EQ(settings->boolFor("remindOff"), !tc.before.isNull()) << tc.what;
            settings->setBool("voiceMuted", true);
        }
        EXPECT_TRUE(QFileInfo(path()).isSymLink()) << tc.what << ": the link was replaced";
        EXPECT_EQ(QFileInfo(path()).canonicalFilePath(), QFileInfo(target).canonicalFilePath());
        EXPECT_TRUE(readRaw(target).contains("voiceMuted=true")) << tc.what;
        EXPECT_EQ(readRaw(target).contains("remindOff=true"), !tc.before.isNull()) << tc.what;
        EXPECT_EQ(QDir(elsewhere.path()).entryList(QDir::Files).size(), 1) << tc.what;
        EXPECT_TRUE(store()->boolFor("voiceMuted")) << tc.what;
        EXPECT_TRUE(notices.empty()) << tc.what << ": " << notices.front();
    }
}

// Content the pet cannot read is never destroyed: it is kept aside before the first write, once,
// and said once; an earlier keeping is not overwritten.
TEST_F(SettingsFile, WhatDoesNotReadAsSettingsIsKeptAsideBeforeTheFirstWrite) {
    struct Case {
        const char* what;
        QByteArray bytes;
        QString backup;
    };
    for (const Case& tc : {Case{"binary", QByteArray("\x00\xff\x13garbage\x00[", 12), ".bak"},
                           Case{"odd values", "[General]\nvoiceMuted=maybe\n", ".bak.1"},
                           Case{"another program's", "[Window]\nwidth=300\n", ".bak.2"},
                           Case{"cut short", "[Gen", ".bak.3"}}) {
        writeRaw(tc.bytes);
        {
            auto settings = store();
            EXPECT_FALSE(settings->boolFor("voiceMuted")) << tc.what;
            EXPECT_EQ(readRaw(path()), tc.bytes) << tc.what << ": changed before any write";
            settings->setBool("voiceMuted", true);
            settings->setBool("remindOff", true);
        }
        EXPECT_EQ(readRaw(path() + tc.backup), tc.bytes) << tc.what;
        ASSERT_EQ(notices.size(), 1u) << tc.what;
        EXPECT_NE(notices[0].find(tc.backup.toStdString()), std::string::npos) << notices[0];
        notices.clear();
        auto reread = store();
        EXPECT_TRUE(reread->boolFor("voiceMuted") && reread->boolFor("remindOff")) << tc.what;
        EXPECT_TRUE(notices.empty()) << tc.what;
    }
    EXPECT_EQ(readRaw(path() + ".bak"), QByteArray("\x00\xff\x13garbage\x00[", 12));
}

// A directory, a FIFO or a device where the file should be: defaults, the switches in memory,
// said once, nothing blocks and nothing is written there.
TEST_F(SettingsFile, SomethingElseInItsPlaceRunsWithDefaultsAndSaysSoOnce) {
    QDir().mkpath(configHome() + "/mosswick");
    struct Case {
        const char* what;
        std::function<bool()> make;
        std::function<bool()> stillThere;
    };
    for (const Case& tc : {
             Case{"a directory", [&] { return QDir().mkdir(path()); },
                  [&] { return QFileInfo(path()).isDir(); }},
             Case{"a FIFO",
                  [&] { return ::mkfifo(QFile::encodeName(path()).constData(), 0600) == 0; },
                  [&] { return QFileInfo(path()).isReadable() && !QFileInfo(path()).isFile(); }},
             Case{"a link to a device", [&] { return QFile::link("/dev/null", path()); },
                  [&] { return QFileInfo(path()).isSymLink(); }},
         }) {
        ASSERT_TRUE(tc.make()) << tc.what;
        {
            auto settings = store();
            EXPECT_FALSE(settings->boolFor("voiceMuted")) << tc.what;
            settings->setBool("voiceMuted", true);
            settings->setBool("remindOff", true);
            EXPECT_TRUE(settings->boolFor("voiceMuted")) << tc.what << ": not kept for the session";
        }
        EXPECT_EQ(notices.size(), 1u) << tc.what;
        EXPECT_TRUE(tc.stillThere()) << tc.what;
        notices.clear();
        QDir(path()).removeRecursively();
        QFile::remove(path());
    }
}

// With neither XDG_CONFIG_HOME nor HOME nothing is written (not under /); a file that cannot
// be written is said once. The switches last for the session either way.
TEST_F(SettingsFile, NoHomeOrAnUnwritableFileKeepsTheSwitchesForTheSession) {
    QTemporaryDir blocked;  // its "mosswick" is a file, so no settings folder can be made
    QFile(blocked.path() + "/mosswick").open(QIODevice::WriteOnly);
    struct Case {
        const char* what;
        const char* configHome;
        const char* home;
    };
    const QByteArray blockedHome = blocked.path().toLocal8Bit();
    for (const Case& tc : {Case{"no home", nullptr, nullptr},
                           Case{"home is /", nullptr, "/"},
                           Case{"unwritable", blockedHome.constData(), "/nonexistent"}}) {
        ScopedEnv xdg("XDG_CONFIG_HOME", tc.configHome);
        ScopedEnv home("HOME", tc.home);
        {
            auto settings = store();
            settings->setBool(Settings::kWelcomeShown, true);
            settings->setBool("voiceMuted", true);
            EXPECT_TRUE(settings->boolFor(Settings::kWelcomeShown)) << tc.what;
        }
        EXPECT_EQ(notices.size(), 1u) << tc.what;
        EXPECT_FALSE(QFileInfo::exists("/.config/mosswick/" + app + ".ini")) << tc.what;
        notices.clear();
    }
}

}  // namespace
}  // namespace pets
