// Entry point of a pet app: one built-in character (chosen at build time). Prepares the
// process (the platform, the command line, the display, the language, one pet per user) and
// runs the pet (PetShell).
#include <malloc.h>
#include <QApplication>
#include <QDBusConnection>
#include <QFileInfo>
#include <QLoggingCategory>
#include <cstdio>
#include <optional>

#include "character/the_char.h"
#include "shell/language.h"
#include "shell/pet_command_line.h"
#include "shell/pet_shell.h"
#include "shell/quit_on_signal.h"
#include "shell/single_instance.h"
#include "shell/x11_display.h"

namespace {

using namespace pets;

// The pet needs global positions, always-on-top and the global pointer, which plain Wayland
// clients cannot have: use X11 (XWayland under Wayland) unless the user chose a platform.
// Without a session bus address Qt could wait for a bus that never comes: say so up front.
void prepareEnvironment() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "xcb");
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) {
        const QString socket = qEnvironmentVariable("XDG_RUNTIME_DIR") + "/bus";
        const bool userBus =
            !qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") && QFileInfo::exists(socket);
        qputenv("DBUS_SESSION_BUS_ADDRESS",
                userBus ? ("unix:path=" + socket).toLocal8Bit() : QByteArray("disabled:"));
    }
}

// The bundle's resource directory (art/, sounds/, icons/) beside the executable, or ".".
QString resourceDirectory() {
    const QString dir = QCoreApplication::applicationDirPath() + "/Resources";
    return QFileInfo(dir).isDir() ? dir : QStringLiteral(".");
}

}  // namespace

int main(int argc, char** argv) {
    // Blocks of a megabyte or more (a huge bus message read and dropped, say) go back to the
    // system when freed, instead of raising the threshold and staying with the process.
    ::mallopt(M_MMAP_THRESHOLD, 1024 * 1024);
    prepareEnvironment();
    const Char& c = theChar();
    const QString appId = QString::fromStdString(c.id) + "pet";
    if (const std::optional<int> exitCode =
            runCommandLine(argc, argv, appId, QString::fromStdString(c.title))) {
        return *exitCode;
    }
    if (qgetenv("QT_QPA_PLATFORM") == "xcb") {
        const x11::DisplayProbe display = x11::probeDisplay();
        if (!display.reachable) {
            std::fprintf(stderr,
                         "%s: cannot connect to an X display (DISPLAY=\"%s\"); start it inside "
                         "a desktop session.\n",
                         qPrintable(appId), qgetenv("DISPLAY").constData());
            return 1;
        }
        // Without a compositor the pet's small window updates cost the X server less as plain
        // image requests than through shared memory (measured: about half the server's time).
        // Chosen once at start; the user's own setting stands.
        if (!display.compositor && !qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
            qputenv("QT_XCB_NO_MITSHM", "1");
    }
    // Sound devices come and go; the pet stays silent without one and says nothing.
    QLoggingCategory::setFilterRules("qt.multimedia*=false");

    QApplication qtApp(argc, argv);
    const QString resources = resourceDirectory();
    speakTheDesktopsLanguage(qtApp, resources + "/translations/pets_en.qm");
    quitOnTerminationSignals();
    QApplication::setApplicationName(appId);
    QApplication::setDesktopFileName("com.mosswick." + appId);
    QApplication::setQuitOnLastWindowClosed(false);

    // One pet of each kind per user: a second launch says why it does not start and ends.
    QDBusConnection bus = QDBusConnection::sessionBus();
    SingleInstance instance(appId, QString::fromStdString(c.title));
    if (const std::optional<int> exitCode = instance.claim(bus)) return *exitCode;
    if (!x11::active()) {
        std::fprintf(stderr,
                     "%s: on the \"%s\" platform the pet cannot choose its place on the screen, "
                     "stay above other windows or keep the keyboard focus from coming to it; "
                     "start it with QT_QPA_PLATFORM=xcb for that.\n",
                     qPrintable(appId), qPrintable(QGuiApplication::platformName()));
    }

    PetShell pet(qtApp, c, appId, resources, bus);
    return QApplication::exec();
}
