/*
 * Opens web links through Qt and starts other apps as detached processes. An identifier is looked
 * up as a desktop entry, whose path openApp can then turn into a command line.
 */
#include "app/qt_workspace.h"

#include <QDesktopServices>
#include <QFile>
#include <QStandardPaths>
#include <QUrl>

#include "app/desktop_entry.h"
#include "app/detached_start.h"

namespace pets {

bool QtWorkspace::openUrl(const std::string& url) {
    const QUrl link(QString::fromStdString(url), QUrl::StrictMode);
    // Other schemes, such as file:, are refused here, before Qt could pass them to another
    // handler.
    if (!link.isValid() || (link.scheme() != "https" && link.scheme() != "http")) return false;
    return QDesktopServices::openUrl(link);
}

std::optional<std::string> QtWorkspace::appForIdentifier(const std::string& identifier) const {
    const QString entry = QStandardPaths::locate(QStandardPaths::ApplicationsLocation,
                                                 QString::fromStdString(identifier) + ".desktop");
    if (entry.isEmpty()) return std::nullopt;
    return entry.toStdString();
}

bool QtWorkspace::openApp(const std::string& path) {
    const QString location = QString::fromStdString(path);
    // The suffix decides: a path not ending in .desktop is taken as a bundle, and one that yields
    // no command gives false with nothing started.
    if (!location.endsWith(".desktop")) {
        const std::optional<QStringList> command = bundleCommand(location);
        return command && startDetached(*command);
    }
    QFile file(location);
    if (!file.open(QIODevice::ReadOnly)) return false;
    const std::optional<std::vector<std::string>> command =
        desktopEntryCommand(file.readAll().toStdString());
    if (!command) return false;
    QStringList args;
    for (const std::string& arg : *command)
        args.push_back(QString::fromStdString(arg));
    return startDetached(args);
}

}  // namespace pets
