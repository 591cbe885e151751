/*
 * Turns starting at login on and off by writing or deleting one desktop entry file. The file's
 * presence is the whole state: nothing is cached, so a change made outside the app shows at the
 * next isOn(). An empty path, set when there is no folder, marks the feature as unavailable.
 */
#include "app/xdg_autostart.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include "app/config_home.h"

namespace pets {

XdgAutostart::XdgAutostart(const std::optional<QString>& folder, const QString& fileName,
                           AutostartEntry entry)
    : path_(folder ? *folder + "/" + fileName : QString()), entry_(std::move(entry)) {}

std::optional<QString> XdgAutostart::sessionFolder() {
    const std::optional<QString> home = configHome();
    if (!home) return std::nullopt;
    return *home + "/autostart";
}

bool XdgAutostart::isOn() const {
    return !path_.isEmpty() && QFileInfo::exists(path_);
}

// Returns nothing on success and a message for the user on failure. Turning off what is already
// off succeeds, with or without a folder.
std::optional<std::string> XdgAutostart::turn(bool on) {
    const auto failed = [this](const QString& why) {
        return std::optional<std::string>((path_ + "：" + why).toStdString());
    };
    if (path_.isEmpty()) {
        if (!on) return std::nullopt;
        return std::optional<std::string>(
            "没有可以写入的设置文件夹（HOME 和 XDG_CONFIG_HOME 都没有设置），无法开机启动");
    }
    if (!on) {
        QFile entry(path_);
        if (entry.exists() && !entry.remove()) return failed(entry.errorString());
        return std::nullopt;
    }
    if (!QDir().mkpath(QFileInfo(path_).path())) return failed("无法建立这个文件夹");
    // QSaveFile writes to a temporary file and renames it in commit(), so a failed write leaves an
    // existing entry as it was.
    QSaveFile entry(path_);
    const QByteArray text = QByteArray::fromStdString(autostartEntryText(entry_));
    if (!entry.open(QIODevice::WriteOnly) || entry.write(text) != text.size() || !entry.commit())
        return failed(entry.errorString());
    return std::nullopt;
}

}  // namespace pets
