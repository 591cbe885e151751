// The launcher: opens the apps listed under PetApps in its bundle's bundle.ini, found in its
// Resources/Pets/, in the background, and ends. It shows nothing and prints nothing.
#include <QCoreApplication>
#include <QSettings>
#include <QTimer>
#include <chrono>
#include <cmath>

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

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QString bundle = QCoreApplication::applicationDirPath();
    std::vector<std::string> paths;
    for (const QString& name : petApps(bundle))
        paths.push_back((bundle + "/Resources/Pets/" + name).toStdString());

    pets::launchAll(paths,
                    {
                        [](const std::string& path, const std::function<void()>& done) {
                            const auto command = pets::bundleCommand(QString::fromStdString(path));
                            if (command) pets::startDetached(*command);
                            done();
                        },
                        [&app](double seconds, std::function<void()> task) {
                            const auto ms = std::chrono::milliseconds(std::llround(seconds * 1000));
                            QTimer::singleShot(ms, Qt::PreciseTimer, &app, std::move(task));
                        },
                        [] { QCoreApplication::exit(0); },
                    });
    return QCoreApplication::exec();
}
