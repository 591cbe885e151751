// The launcher: opens the apps listed under PetApps in its bundle's bundle.ini, found in its
// Resources/Pets/, in the background, and ends. It shows nothing, and prints only which app
// it could not open (then it ends with status 1). With --quit it asks those that run to end.
#include <QCoreApplication>
#include <QSettings>
#include <QTimer>
#include <chrono>
#include <cmath>
#include <cstdio>

#include "files/regular_file.h"
#include "launcher/launch_all.h"
#include "shell/detached_start.h"
#include "shell/pet_control.h"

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

// The bus name of the pet app bundle at `path` (the Identifier of its bundle.ini); empty when
// it has none.
QString identifierOf(const QString& path) {
    const QString infoFile = path + "/bundle.ini";
    if (!pets::isRegularFile(infoFile)) return {};
    return QSettings(infoFile, QSettings::IniFormat).value("Bundle/Identifier").toString();
}

// Asks each running pet to quit; 1 when one did not take it, else 0.
int quitAll(const std::vector<std::string>& paths) {
    int status = 0;
    for (const std::string& path : paths) {
        const QString id = identifierOf(QString::fromStdString(path));
        QString why;
        if (!id.isEmpty() && pets::askPetToQuit(id, &why) == pets::QuitAnswer::failed) {
            std::fprintf(stderr, "petlauncher: %s did not take the request to quit: %s\n",
                         qUtf8Printable(id), qUtf8Printable(why));
            status = 1;
        }
    }
    return status;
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
    const QStringList options = [&] {
        QStringList list;
        for (int i = 1; i < argc; ++i)
            list.push_back(QString::fromLocal8Bit(argv[i]));
        return list;
    }();
    if (options.contains("--help")) {
        std::printf(
            "Usage: petlauncher [--quit | --help | --version]\n"
            "Brings out both desktop pets, 糯糯 and 朵朵 (each once for each user), and ends.\n"
            "  --quit     asks both running pets to say goodbye and end\n"
            "  --help     prints this and ends\n"
            "  --version  prints the version and ends\n");
        return 0;
    }
    if (options.contains("--version")) {
        std::printf("petlauncher %s\n", PETS_VERSION);
        return 0;
    }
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
    if (options.contains("--quit")) return quitAll(paths);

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
