// Entry point of a pet app: one built-in character (chosen at build time), one window, one
// status item, a frame tick that wakes for the frames drawn.
#include <malloc.h>
#include <QApplication>
#include <QCursor>
#include <QDBusConnection>
#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <utility>

#include "app/app_delegate.h"
#include "character/the_char.h"
#include "files/regular_file.h"
#include "render/art_store.h"
#include "shell/compositor_bridge.h"
#include "shell/dbus_bus_transport.h"
#include "shell/frame_timer.h"
#include "shell/kwin_script.h"
#include "shell/language.h"
#include "shell/menu_closer.h"
#include "shell/pet_command_line.h"
#include "shell/pet_control.h"
#include "shell/pet_frames.h"
#include "shell/pet_window.h"
#include "shell/qt_alerts.h"
#include "shell/qt_clock.h"
#include "shell/qt_desktop.h"
#include "shell/qt_menu.h"
#include "shell/qt_scheduler.h"
#include "shell/qt_settings_store.h"
#include "shell/qt_sound_out.h"
#include "shell/qt_workspace.h"
#include "shell/quit_on_signal.h"
#include "shell/single_instance.h"
#include "shell/trace_hooks.h"
#include "shell/tray_status_item.h"
#include "shell/x11_display.h"
#include "shell/xdg_autostart.h"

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

QIcon trayIcon(const QString& resources) {
    QIcon icon;
    for (const QFileInfo& file : QDir(resources + "/icons").entryInfoList({"tray_*.png"})) {
        if (isRegularFile(file.filePath())) icon.addFile(file.filePath());
    }
    return icon;
}

// Seconds without input before the pet falls asleep by itself; shorter for tests only
// (PETS_TEST_AWAY_SECONDS).
double awaySeconds() {
    const double seconds = qEnvironmentVariable("PETS_TEST_AWAY_SECONDS").toDouble();
    return seconds > 0 ? seconds : 600;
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

    // On a Wayland session the compositor may tell where the pointer is and that keys went
    // down, which the X server sees over X windows only.
    std::shared_ptr<const CompositorBridge> bridge;
    if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        bridge = std::make_shared<CompositorBridge>(bus);
    // KDE Plasma's KWin reports the pointer through a script of ours that the pet runs in it.
    std::optional<KWinScript> kwinScript;
    if (bridge) kwinScript.emplace(bus, "com.mosswick." + appId);
    auto desktop = std::make_shared<QtDesktop>(bridge);
    ArtStore store(resources);
    auto window = std::make_shared<PetWindow>();
    const std::shared_ptr<StatusItem> status = localized(
        traced(std::make_shared<TrayStatusItem>(trayIcon(resources), localized(c.title))));

    AppDelegate app(
        c,
        AppPlatform{
            .clock = std::make_shared<QtClock>(),
            .desktop = desktop,
            .settings = std::make_shared<QtSettingsStore>(appId),
            .sound = traced(std::make_shared<QtSoundOut>(&qtApp)),
            .workspace = std::make_shared<QtWorkspace>(),
            .alerts = std::make_shared<QtAlerts>(localized(c.title)),
            .window = window,
            .status = status,
            .random = std::make_shared<StdRandom>(std::random_device{}()),
            .resourceDir = resources.toStdString(),
            .popUpMenu =
                [bridge](const Menu& menu, const MenuCommand& run) {
                    const std::unique_ptr<QMenu> shown = toQMenu(localized(menu), run);
                    if (x11::underWayland())
                        MenuCloser::closeWhenThePointerStaysAway(*shown, bridge);
                    shown->exec(QCursor::pos());
                },
            .terminate = [] { QCoreApplication::quit(); },
            .bus = bus.isConnected() && c.partnerID
                       ? std::make_shared<DBusBusTransport>(
                             bus, QString::fromStdString("com.mosswick." + *c.partnerID + "pet"))
                       : nullptr,
            .scheduler = std::make_shared<QtScheduler>(),
            .bundleDir = QCoreApplication::applicationDirPath().toStdString(),
            .autostart = std::make_shared<XdgAutostart>(
                XdgAutostart::sessionFolder(), "com.mosswick." + appId + ".desktop",
                AutostartEntry{c.title, "桌面宠物" + c.title, "com.mosswick." + appId.toStdString(),
                               XdgAutostart::programFor(XdgAutostart::runningProgram(), appId)}),
            .awaySeconds = awaySeconds(),
        });
    attachArtwork(app.pet(), store);
    // Other programs of the user may ask it to quit (`nuonuopet --quit`, the launcher's) or to
    // play a pose (`nuonuopet --react happy`).
    QStringList poses;
    for (const PoseEntry& pose : c.poses)
        poses.push_back(QString::fromStdString(pose.key));
    PetControl control([&app] { app.quit(); },
                       [&app](const QString& pose) { return app.react(pose.toStdString()); },
                       poses);
    control.exportOn(bus);
    PetFrames frames(*desktop, app.pet(), store);
    window->attach(app.pointer(), frames);
    // Nothing keeps an override-redirect pet above an application that raises its window over
    // it: the pet raises itself again. (Never above other override-redirect windows: menus,
    // tooltips and the partner stay where they are.)
    std::function<void()> raise;
    if (window->aroundManager()) raise = [w = window.get()] { w->raise(); };
    // A frame around the window takes no clicks beside the pet.
    const auto framed = [w = window->winId()](std::uintptr_t frame) {
        x11::passInputShapeToFrame(w, frame);
    };
    desktop->watchWindow(window->winId(), std::move(raise), framed);
    if (!qEnvironmentVariableIsEmpty("PETS_PRINT_READY")) {
        window->whenFirstPainted([] {
            std::printf("ready\n");
            std::fflush(stdout);
        });
    }

    QObject::connect(&qtApp, &QCoreApplication::aboutToQuit,
                     [&app] { app.applicationWillTerminate(); });
    // Frames hold while a menu or a modal message is open (closing it is input). The timer runs
    // from before the launch, so a welcome that opens there holds it as any message does.
    const auto held = [] {
        return QApplication::activePopupWidget() || QApplication::activeModalWidget();
    };
    FrameTimer timer(
        [&app, held] {
            if (!held()) {
                const double wait = app.tick();
                traceLook(app.pet());
                return wait;
            }
            app.hold();
            return AppDelegate::kMaxWait * AppDelegate::kFrame;
        },
        [&app, held] {
            if (!held()) app.catchUp();
        });
    timer.start();
    app.applicationDidFinishLaunching();
    return QApplication::exec();
}
