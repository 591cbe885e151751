/*
 * Opens web links and starts apps, reporting failure as false or no value. appForIdentifier()
 * turns an identifier into the path of a desktop entry, which openApp() reads for its command; a
 * path without the .desktop ending gets its command from bundleCommand() instead.
 */
#include "shell/qt_workspace.h"

#include <QDesktopServices>
#include <QStandardPaths>
#include <QUrl>

#include "app/desktop_entry.h"
#include "files/regular_file.h"
#include "shell/detached_start.h"

namespace pets {

namespace {

constexpr qint64 kLargestDesktopEntry = 1024 * 1024;  // bytes

}  // namespace

bool QtWorkspace::openUrl(const std::string& url) {
    const QUrl link(QString::fromStdString(url), QUrl::StrictMode);
    if (!link.isValid() || (link.scheme() != "https" && link.scheme() != "http")) return false;
    return QDesktopServices::openUrl(link);
}

std::optional<std::string> QtWorkspace::appForIdentifier(const std::string& identifier) const {
    const QString entry = QStandardPaths::locate(QStandardPaths::ApplicationsLocation,
                                                 QString::fromStdString(identifier) + ".desktop");
    // locate() gives an empty string when no applications folder holds the entry.
    if (entry.isEmpty()) return std::nullopt;
    return entry.toStdString();
}

bool QtWorkspace::openApp(const std::string& path) {
    const QString location = QString::fromStdString(path);
    if (!location.endsWith(".desktop")) {
        const std::optional<QStringList> command = bundleCommand(location);
        return command && startDetached(*command);
    }
    const std::optional<QByteArray> entry = readRegularFile(location, kLargestDesktopEntry);
    if (!entry) return false;
    const std::optional<std::vector<std::string>> command =
        desktopEntryCommand(entry->toStdString());
    if (!command) return false;
    QStringList args;
    for (const std::string& arg : *command)
        args.push_back(QString::fromStdString(arg));
    return startDetached(args);
}

}  // namespace pets
