// The real autostart entry in a private folder.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include "shell/xdg_autostart.h"

namespace pets {
namespace {

const AutostartEntry kEntry{"糯糯", "桌面宠物糯糯", "com.mosswick.nuonuopet",
                            "/home/u/my pets/糯糯桌宠.app/nuonuopet"};

std::string contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
}

bool writeFile(const QString& path, const QByteArray& text) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

// A pet's program in a private folder whose path has a space, quotes and CJK, and its
// autostart folder.
struct PetOnDisk {
    PetOnDisk() {
        QDir().mkpath(bundle);
        writeFile(program, "#!/bin/sh\n");
        QFile::setPermissions(program, QFile::ReadOwner | QFile::ExeOwner);
    }
    AutostartEntry entry() const {
        AutostartEntry e = kEntry;
        e.program = QFile::encodeName(program).toStdString();
        return e;
    }
    QTemporaryDir home;
    const QString bundle = home.path() + "/我的 'pets' 桌宠/糯糯桌宠.app";
    const QString program = bundle + "/nuonuopet";
    const QString folder = home.path() + "/config/autostart";  // not there yet
    const QString path = folder + "/com.mosswick.nuonuopet.desktop";
};

TEST(AutostartEntryFile, OnWritesTheEntryOffRemovesIt) {
    PetOnDisk pet;
    XdgAutostart autostart(pet.folder, "com.mosswick.nuonuopet.desktop", pet.entry());
    EXPECT_FALSE(autostart.isOn());

    EXPECT_EQ(autostart.turn(true), std::nullopt);
    EXPECT_TRUE(autostart.isOn());
    EXPECT_EQ(desktopEntryCommand(contents(pet.path)),
              std::vector<std::string>{pet.entry().program});
    QProcess validate;
    validate.start("desktop-file-validate", {pet.path});
    ASSERT_TRUE(validate.waitForFinished(10000));
    EXPECT_EQ(validate.exitCode(), 0) << validate.readAll().toStdString();
    EXPECT_EQ(autostart.turn(true), std::nullopt);  // on again: the same entry
    EXPECT_EQ(contents(pet.path), autostartEntryText(pet.entry()));

    EXPECT_EQ(autostart.turn(false), std::nullopt);
    EXPECT_FALSE(QFile::exists(pet.path));
    EXPECT_EQ(autostart.turn(false), std::nullopt);  // off when already off: nothing to do
}

// The switch says "on" only for an entry that would start this pet at login; turning it on
// over any other writes the pet's own.
TEST(AutostartEntryFile, OnlyAnEntryThatWouldStartThisPetCountsAsOn) {
    PetOnDisk pet;
    const std::string own = autostartEntryText(pet.entry());
    AutostartEntry moved = pet.entry();
    moved.program = (pet.home.path() + "/old build/nuonuopet").toStdString();
    AutostartEntry foreign = pet.entry();
    foreign.program = "/bin/sh";
    const QString link = pet.home.path() + "/nuonuopet";
    ASSERT_TRUE(QFile::link(pet.program, link));
    AutostartEntry linked = pet.entry();
    linked.program = link.toStdString();
    const std::vector<std::pair<std::string, bool>> cases = {
        {own, true},
        {autostartEntryText(linked), true},  // a link to this pet (/usr/bin/nuonuopet)
        {autostartEntryText(moved), false},  // the build tree it was turned on from is gone
        {autostartEntryText(foreign), false},
        {own + "Hidden=true\n", false},
        {own + "Hidden=false\n", true},
        {std::string(own).replace(own.find("X-GNOME-Autostart-enabled=true"), 30,
                                  "X-GNOME-Autostart-enabled=false"),
         false},
        {"", false},
        {"[Desktop Entry]\nExec=\"/unterminated\n", false},
    };
    QDir().mkpath(pet.folder);
    for (const auto& [text, on] : cases) {
        ASSERT_TRUE(writeFile(pet.path, QByteArray::fromStdString(text)));
        XdgAutostart autostart(pet.folder, "com.mosswick.nuonuopet.desktop", pet.entry());
        EXPECT_EQ(autostart.isOn(), on) << text;
        if (on) continue;
        EXPECT_EQ(autostart.turn(true), std::nullopt);
        EXPECT_TRUE(autostart.isOn()) << "turning on did not write the pet's own entry: " << text;
    }
}

// Where the runners would not start the program as written, turning on says why and writes
// nothing.
TEST(AutostartEntryFile, APathTheRunnersCannotStartIsRefusedWithItsReason) {
    PetOnDisk pet;
    AutostartEntry percent = pet.entry();
    percent.program = (pet.home.path() + "/100%/nuonuopet").toStdString();
    XdgAutostart autostart(pet.folder, "com.mosswick.nuonuopet.desktop", percent);
    const std::optional<std::string> why = autostart.turn(true);
    ASSERT_TRUE(why);
    EXPECT_NE(why->find("100%"), std::string::npos) << *why;
    EXPECT_FALSE(QFile::exists(pet.path));
}

// An installed pet's entry names the command on the PATH that is this pet, not the bundle.
TEST(AutostartEntryFile, TheCommandOnThePathThatIsThisPetIsWhatTheEntryStarts) {
    PetOnDisk pet;
    const QString bin = pet.home.path() + "/bin";
    QDir().mkpath(bin);
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", bin.toLocal8Bit() + ":" + path);
    const std::string self = pet.entry().program;
    EXPECT_EQ(XdgAutostart::programFor(self, "nuonuopet"), self) << "no such command";
    ASSERT_TRUE(
        QFile::link(QFileInfo(pet.home.path() + "/config").absoluteFilePath(), bin + "/other"));
    ASSERT_TRUE(QFile::link(pet.program, bin + "/nuonuopet"));
    EXPECT_EQ(XdgAutostart::programFor(self, "nuonuopet"), (bin + "/nuonuopet").toStdString());
    QFile::remove(bin + "/nuonuopet");
    ASSERT_TRUE(writeFile(bin + "/nuonuopet", "#!/bin/sh\n"));  // another program of that name
    QFile::setPermissions(bin + "/nuonuopet", QFile::ReadOwner | QFile::ExeOwner);
    EXPECT_EQ(XdgAutostart::programFor(self, "nuonuopet"), self);
    qputenv("PATH", path);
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
