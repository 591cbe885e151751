/*
 * Switches start at login on and off by writing or removing one desktop entry, and tells whether
 * that entry would start this program. The file is the only state: isOn() reads it afresh each
 * time, so edits made elsewhere count. Programs are compared by their resolved paths, so a link
 * and its target are the same. An empty path_ stands for having no settings folder, and both
 * isOn() and turn() test for it first.
 */
#include "shell/xdg_autostart.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <filesystem>
#include <system_error>

#include "files/regular_file.h"
#include "shell/config_home.h"

namespace pets {

namespace {

constexpr qint64 kMaxEntryBytes = 64 * 1024;

// `path` with every link and dot resolved; empty when it names nothing.
std::string canonical(const std::string& path) {
    // With an error code, a path that does not exist gives an empty string here instead of an
    // exception.
    std::error_code error;
    const std::filesystem::path resolved = std::filesystem::canonical(path, error);
    return error ? std::string() : resolved.string();
}

}  // namespace

XdgAutostart::XdgAutostart(const std::optional<QString>& folder, const QString& fileName,
                           AutostartEntry entry)
    : path_(folder ? *folder + "/" + fileName : QString()), entry_(std::move(entry)) {}

std::optional<QString> XdgAutostart::sessionFolder() {
    const std::optional<QString> home = configHome();
    if (!home) return std::nullopt;
    return *home + "/autostart";
}

// Prefers the path found through PATH when it leads to the same file: if /usr/bin/pet links to
// `self`, /usr/bin/pet is returned. Another program of that name, or none, gives `self`.
std::string XdgAutostart::programFor(const std::string& self, const QString& command) {
    const QString found = QStandardPaths::findExecutable(command);
    if (found.isEmpty()) return self;
    const std::string onPath = QFile::encodeName(found).toStdString();
    const std::string resolved = canonical(self);
    // Without the empty test, two paths that both fail to resolve would compare equal.
    return !resolved.empty() && canonical(onPath) == resolved ? onPath : self;
}

std::string XdgAutostart::runningProgram() {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) return self.string();
    return QFile::encodeName(QCoreApplication::applicationFilePath()).toStdString();
}

bool XdgAutostart::isOn() const {
    if (path_.isEmpty()) return false;
    const std::optional<QByteArray> text = readRegularFile(path_, kMaxEntryBytes);
    if (!text) return false;
    const std::string entry = text->toStdString();
    // Either key switches the entry off while its file stays in place.
    if (desktopEntryValue(entry, "Hidden") == "true" ||
        desktopEntryValue(entry, "X-GNOME-Autostart-enabled") == "false")
        return false;
    const std::optional<std::vector<std::string>> command = desktopEntryCommand(entry);
    if (!command) return false;
    // Only the program is compared; the command's arguments do not matter.
    const std::string program = canonical(command->front());
    return !program.empty() && program == canonical(entry_.program) &&
           QFileInfo(QFile::decodeName(program.c_str())).isExecutable();
}

// Returns nothing on success, else a message for the user. Turning off what is not there is a
// success.
std::optional<std::string> XdgAutostart::turn(bool on) {
    const auto failed = [this](const QString& why) {
        return std::optional<std::string>(
            QCoreApplication::translate("pets", "%1：%2").arg(path_, why).toStdString());
    };
    if (path_.isEmpty()) {
        if (!on) return std::nullopt;
        return QCoreApplication::translate(
                   "pets",
                   "没有可以写入的设置文件夹（HOME 和 XDG_CONFIG_HOME 都没有设置），无法开机启动")
            .toStdString();
    }
    if (!on) {
        QFile entry(path_);
        if (entry.exists() && !entry.remove()) return failed(entry.errorString());
        return std::nullopt;
    }
    // Checked before the folder is made, so a refusal leaves the disk as it was.
    if (!autostartProgramIsWritable(entry_.program)) {
        return QCoreApplication::translate("pets",
                                           "这个桌宠所在的路径里有开机启动项写不下的字符（% \" $ ` "
                                           "\\、换行或不是 UTF-8 的字节），无法开机启动：%1")
            .arg(QString::fromLocal8Bit(entry_.program.c_str()))
            .toStdString();
    }
    if (!QDir().mkpath(QFileInfo(path_).path()))
        return failed(QCoreApplication::translate("pets", "无法建立这个文件夹"));
    QSaveFile entry(path_);
    const QByteArray text = QByteArray::fromStdString(autostartEntryText(entry_));
    // The order matters: commit() runs only after a full write and puts the new file in place of
    // the old. On a failure before it, the old entry stays.
    if (!entry.open(QIODevice::WriteOnly) || entry.write(text) != text.size() || !entry.commit())
        return failed(entry.errorString());
    return std::nullopt;
}

}  // namespace pets
