// The real settings file under a private XDG config directory.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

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

    QString app =
        QString::fromUtf8(::testing::UnitTest::GetInstance()->current_test_info()->name());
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

}  // namespace
}  // namespace pets
