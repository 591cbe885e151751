#include "app/xdg_autostart.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace pets {

XdgAutostart::XdgAutostart(const QString& folder, const QString& fileName, AutostartEntry entry)
    : path_(folder + "/" + fileName), entry_(std::move(entry)) {}

QString XdgAutostart::sessionFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/autostart";
}

bool XdgAutostart::isOn() const {
    return QFileInfo::exists(path_);
}

std::optional<std::string> XdgAutostart::turn(bool on) {
    const auto failed = [this](const QString& why) {
        return std::optional<std::string>((path_ + "：" + why).toStdString());
    };
    if (!on) {
        QFile entry(path_);
        if (entry.exists() && !entry.remove()) return failed(entry.errorString());
        return std::nullopt;
    }
    if (!QDir().mkpath(QFileInfo(path_).path())) return failed("无法建立这个文件夹");
    QSaveFile entry(path_);
    const QByteArray text = QByteArray::fromStdString(autostartEntryText(entry_));
    if (!entry.open(QIODevice::WriteOnly) || entry.write(text) != text.size() || !entry.commit())
        return failed(entry.errorString());
    return std::nullopt;
}

}  // namespace pets
