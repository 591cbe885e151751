// The real autostart entry in a private folder.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "app/xdg_autostart.h"

namespace pets {
namespace {

const AutostartEntry kEntry{"糯糯", "桌面宠物糯糯", "com.mosswick.nuonuopet",
                            "/home/u/my pets/糯糯桌宠.app/nuonuopet"};

std::string contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
}

TEST(AutostartEntryFile, OnWritesTheEntryOffRemovesItTheStateIsTheFile) {
    QTemporaryDir home;
    const QString folder = home.path() + "/config/autostart";  // not there yet
    const QString path = folder + "/com.mosswick.nuonuopet.desktop";
    XdgAutostart autostart(folder, "com.mosswick.nuonuopet.desktop", kEntry);
    EXPECT_FALSE(autostart.isOn());

    EXPECT_EQ(autostart.turn(true), std::nullopt);
    EXPECT_TRUE(autostart.isOn());
    EXPECT_EQ(desktopEntryCommand(contents(path)),
              std::vector<std::string>{"/home/u/my pets/糯糯桌宠.app/nuonuopet"});
    QProcess validate;
    validate.start("desktop-file-validate", {path});
    ASSERT_TRUE(validate.waitForFinished(10000));
    EXPECT_EQ(validate.exitCode(), 0) << validate.readAll().toStdString();
    EXPECT_EQ(autostart.turn(true), std::nullopt);  // on again: the same entry
    EXPECT_EQ(contents(path), autostartEntryText(kEntry));

    EXPECT_EQ(autostart.turn(false), std::nullopt);
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(autostart.turn(false), std::nullopt);  // off when already off: nothing to do

    // An entry the user wrote by hand counts as on.
    QFile own(path);
    ASSERT_TRUE(own.open(QIODevice::WriteOnly));
    own.close();
    EXPECT_TRUE(XdgAutostart(folder, "com.mosswick.nuonuopet.desktop", kEntry).isOn());
}

TEST(AutostartEntryFile, AFolderThatCannotBeMadeIsReportedWithItsPath) {
    QTemporaryDir home;
    QFile blocker(home.path() + "/autostart");  // a file where the folder should be
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    XdgAutostart autostart(home.path() + "/autostart", "com.mosswick.nuonuopet.desktop", kEntry);
    const std::optional<std::string> error = autostart.turn(true);
    ASSERT_TRUE(error);
    EXPECT_NE(error->find((home.path() + "/autostart").toStdString()), std::string::npos) << *error;
    EXPECT_FALSE(autostart.isOn());
}

// Without HOME (or with HOME "/") there is no configuration folder: the switch stays off and
// says why instead of writing at the top of the file system.
TEST(AutostartEntryFile, WithoutAConfigurationFolderItStaysOffAndSaysWhy) {
    const QByteArray home = qgetenv("HOME"), xdg = qgetenv("XDG_CONFIG_HOME");
    qunsetenv("XDG_CONFIG_HOME");
    for (const char* value : {"", "/", "relative/home"}) {
        qputenv("HOME", value);
        EXPECT_EQ(XdgAutostart::sessionFolder(), std::nullopt) << "HOME=" << value;
    }
    qunsetenv("HOME");
    EXPECT_EQ(XdgAutostart::sessionFolder(), std::nullopt);
    qputenv("XDG_CONFIG_HOME", "/somewhere/config");
    EXPECT_EQ(XdgAutostart::sessionFolder(), QString("/somewhere/config/autostart"));
    qputenv("HOME", home);
    xdg.isNull() ? qunsetenv("XDG_CONFIG_HOME") : qputenv("XDG_CONFIG_HOME", xdg);

    XdgAutostart autostart(std::nullopt, "com.mosswick.nuonuopet.desktop", kEntry);
    EXPECT_FALSE(autostart.isOn());
    EXPECT_TRUE(autostart.turn(true).has_value());
    EXPECT_FALSE(autostart.isOn());
    EXPECT_FALSE(QFile::exists("/com.mosswick.nuonuopet.desktop"));
    EXPECT_EQ(autostart.turn(false), std::nullopt);
}

}  // namespace
}  // namespace pets
