// The launcher: opens the apps listed under PetApps in its bundle's bundle.ini, found in its
// Resources/Pets/, in the background, and ends. It shows nothing, and prints only which app
// it could not open (then it ends with status 1).
#include <QCoreApplication>
#include <QSettings>
#include <QTimer>
#include <chrono>
#include <cmath>
#include <cstdio>

#include "app/detached_start.h"
#include "files/regular_file.h"
#include "launcher/launch_all.h"

namespace {

// The bundle names of PetApps, leaving out any that would reach outside Pets/.
QStringList petApps(const QString& bundle) {
    QStringList names;
    const QString infoFile = bundle + "/bundle.ini";
    if (!pets::isRegularFile(infoFile)) return names;  // a FIFO would block QSettings for good
    const QSettings info(infoFile, QSettings::IniFormat);
    for (const QString& name : info.value("Bundle/PetApps").toStringList()) {
        if (!name.isEmpty() && !name.contains('/') && name != "..") names.push_back(name);
    }
    return names;
}

// Starts the app bundle at `path` detached; says on standard error why when it cannot.
void openBundle(const std::string& path, const std::function<void(bool)>& done) {
    const auto command = pets::bundleCommand(QString::fromStdString(path));
    const bool started = command && pets::startDetached(*command);
    if (!command) {
        std::fprintf(stderr,
                     "petlauncher: no app at %s (its link or bundle.ini is missing or broken)\n",
                     path.c_str());
    } else if (!started) {
        std::fprintf(stderr, "petlauncher: %s did not start\n", qPrintable(command->front()));
    }
    done(started);
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QString bundle = QCoreApplication::applicationDirPath();
    std::vector<std::string> paths;
    for (const QString& name : petApps(bundle))
        paths.push_back((bundle + "/Resources/Pets/" + name).toStdString());
    if (paths.empty()) {
        std::fprintf(stderr, "petlauncher: %s lists no apps to open (PetApps)\n",
                     qPrintable(bundle + "/bundle.ini"));
        return 1;
    }

    pets::launchAll(paths, {
                               openBundle,
                               [&app](double seconds, std::function<void()> task) {
                                   const auto ms =
                                       std::chrono::milliseconds(std::llround(seconds * 1000));
                                   QTimer::singleShot(ms, Qt::PreciseTimer, &app, std::move(task));
                               },
                               [](int status) { QCoreApplication::exit(status); },
                           });
    return QCoreApplication::exec();
}
