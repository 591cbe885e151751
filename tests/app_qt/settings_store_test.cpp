// The real settings file under a private XDG config directory.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdlib>
#include <string>
#include <vector>

#include "shell/qt_settings_store.h"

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
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    ~ScopedEnv() {
        if (old_)
            ::setenv(name_, old_->c_str(), 1);
        else
            ::unsetenv(name_);
    }

  private:
    const char* name_;
    std::optional<std::string> old_;
};

// Makes a file immutable for as long as it lives; `set` says whether the file system let it.
class Immutable {
  public:
    explicit Immutable(const QString& path) : fd_(::open(QFile::encodeName(path), O_RDONLY)) {
        int flags = 0;
        set = fd_ >= 0 && ::ioctl(fd_, FS_IOC_GETFLAGS, &flags) == 0 &&
              ::ioctl(fd_, FS_IOC_SETFLAGS, &(flags |= FS_IMMUTABLE_FL)) == 0;
        flags_ = flags & ~FS_IMMUTABLE_FL;
    }
    ~Immutable() {
        if (set) ::ioctl(fd_, FS_IOC_SETFLAGS, &flags_);
        if (fd_ >= 0) ::close(fd_);
    }
    Immutable(const Immutable&) = delete;
    Immutable& operator=(const Immutable&) = delete;

    bool set = false;

  private:
    int fd_;
    int flags_ = 0;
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

// Garbage that comes back at every start is kept aside once; a file that cannot be written
// over (immutable: not even root may change it) gets no copy at all, however often it starts.
TEST_F(SettingsFile, TheSameGarbageIsKeptAsideOnceAndAFileNotWritableNotAtAll) {
    const QByteArray garbage = "[Window]\nwidth=300\n";
    for (int start = 0; start < 3; ++start) {
        writeRaw(garbage);
        store()->setBool("voiceMuted", true);
    }
    EXPECT_EQ(readRaw(path() + ".bak"), garbage);
    EXPECT_FALSE(QFileInfo::exists(path() + ".bak.1")) << "kept twice";
    ASSERT_EQ(notices.size(), 3u);
    EXPECT_NE(notices[2].find(".bak"), std::string::npos) << notices[2];
    notices.clear();

    QFile::remove(path() + ".bak");
    writeRaw(garbage);
    Immutable frozen(path());
    if (!frozen.set) GTEST_SKIP() << "this file system cannot make a file immutable";
    for (int start = 0; start < 3; ++start) {
        auto settings = store();
        settings->setBool("voiceMuted", true);
        settings->setBool("remindOff", true);
        EXPECT_TRUE(settings->boolFor("voiceMuted")) << "not kept for the session";
    }
    EXPECT_FALSE(QFileInfo::exists(path() + ".bak")) << "a copy of a file never written over";
    EXPECT_EQ(readRaw(path()), garbage);
    ASSERT_EQ(notices.size(), 3u) << "one notice a start";
    EXPECT_NE(notices[0].find("read-only"), std::string::npos) << notices[0];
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
    for (const Case& tc : {Case{"no home", nullptr, nullptr}, Case{"home is /", nullptr, "/"},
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
