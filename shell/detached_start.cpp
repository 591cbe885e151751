/*
 * Turns an app bundle into a command line and launches command lines as independent processes;
 * what bundleCommand() returns can go straight to startDetached().
 */
#include "shell/detached_start.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QSettings>

#include "files/regular_file.h"

namespace pets {

bool startDetached(const QStringList& command) {
    if (command.isEmpty() || command.front().isEmpty()) return false;
    QProcess process;
    process.setProgram(command.front());
    process.setArguments(command.mid(1));
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Edits a copy that only the child gets; this process's own environment keeps both variables.
    environment.remove("DESKTOP_STARTUP_ID");
    environment.remove("XDG_ACTIVATION_TOKEN");
    process.setProcessEnvironment(environment);
    return process.startDetached();
}

std::optional<QStringList> bundleCommand(const QString& bundleDir) {
    const QString infoFile = bundleDir + "/bundle.ini";
    if (!isRegularFile(infoFile)) return std::nullopt;  // a FIFO would block QSettings for good
    const QSettings info(infoFile, QSettings::IniFormat);
    const QString executable = info.value("Bundle/Executable").toString();
    // The name is joined to bundleDir as it stands, so "../x" would lead out of the bundle, and
    // "." or ".." would name a folder.
    if (executable.isEmpty() || executable.contains('/') || executable == "." ||
        executable == "..") {
        return std::nullopt;
    }
    return QStringList{bundleDir + "/" + executable};
}

}  // namespace pets
