#include "shell/pet_shell.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <cstdio>
#include <functional>
#include <random>

#include "files/regular_file.h"
#include "shell/dbus_bus_transport.h"
#include "shell/kwin_scripts.h"
#include "shell/language.h"
#include "shell/menu_closer.h"
#include "shell/qt_alerts.h"
#include "shell/qt_clock.h"
#include "shell/qt_menu.h"
#include "shell/qt_scheduler.h"
#include "shell/qt_settings_store.h"
#include "shell/qt_sound_out.h"
#include "shell/qt_workspace.h"
#include "shell/trace_hooks.h"
#include "shell/tray_status_item.h"
#include "shell/x11_display.h"
#include "shell/xdg_autostart.h"

namespace pets {

namespace {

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

QStringList posesOf(const Char& c) {
    QStringList poses;
    for (const PoseEntry& pose : c.poses)
        poses.push_back(QString::fromStdString(pose.key));
    return poses;
}

}  // namespace

PetShell::PetShell(QApplication& qtApp, const Char& c, const QString& appId,
                   const QString& resources, QDBusConnection bus)
    : bridge_(qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
                  ? nullptr
                  : std::make_shared<CompositorBridge>(bus)),
      desktop_(std::make_shared<QtDesktop>(bridge_)),
      store_(resources),
      window_(std::make_shared<PetWindow>()),
      app_(c, platform(qtApp, c, appId, resources, bus)),
      // Other programs of the user may ask it to quit (`nuonuopet --quit`, the launcher's) or
      // to play a pose (`nuonuopet --react happy`).
      control_([this] { app_.quit(); },
               [this](const QString& pose) { return app_.react(pose.toStdString()); }, posesOf(c)),
      frames_(*desktop_, app_.pet(), store_),
      // The timer runs from before the launch, so a welcome that opens there holds it as any
      // message does.
      timer_(
          [this] {
              if (!held()) {
                  const double wait = app_.tick();
                  traceLook(app_.pet());
                  return wait;
              }
              app_.hold();
              return AppDelegate::kMaxWait * AppDelegate::kFrame;
          },
          [this] {
              if (!held()) app_.catchUp();
          }) {
    if (bridge_) kwinScript_.emplace(bus, "com.mosswick." + appId, "pointer", kKWinPointerScript);
    // KWin's script hears no keys: they are told from the pointer's reports and quiet spells.
    if (kwinScript_ && kwinScript_->running()) desktop_->guessKeysFromQuietSpells();
    attachArtwork(app_.pet(), store_);
    control_.exportOn(bus);
    window_->attach(app_.pointer(), frames_);
    // Nothing keeps an override-redirect pet above an application that raises its window over
    // it: the pet raises itself again. (Never above other override-redirect windows: menus,
    // tooltips and the partner stay where they are.)
    std::function<void()> raise;
    if (window_->aroundManager()) raise = [w = window_.get()] { w->raise(); };
    // A frame around the window takes no clicks beside the pet.
    const auto framed = [w = window_->winId()](std::uintptr_t frame) {
        x11::passInputShapeToFrame(w, frame);
    };
    desktop_->watchWindow(window_->winId(), std::move(raise), framed);
    if (!qEnvironmentVariableIsEmpty("PETS_PRINT_READY")) {
        window_->whenFirstPainted([] {
            std::printf("ready\n");
            std::fflush(stdout);
        });
    }
    QObject::connect(&qtApp, &QCoreApplication::aboutToQuit,
                     [this] { app_.applicationWillTerminate(); });
    timer_.start();
    app_.applicationDidFinishLaunching();
}

AppPlatform PetShell::platform(QApplication& qtApp, const Char& c, const QString& appId,
                               const QString& resources, QDBusConnection bus) {
    const std::shared_ptr<StatusItem> status = localized(
        traced(std::make_shared<TrayStatusItem>(trayIcon(resources), localized(c.title))));
    return AppPlatform{
        .clock = std::make_shared<QtClock>(),
        .desktop = desktop_,
        .settings = std::make_shared<QtSettingsStore>(appId),
        .sound = traced(std::make_shared<QtSoundOut>(&qtApp)),
        .workspace = std::make_shared<QtWorkspace>(),
        .alerts = std::make_shared<QtAlerts>(localized(c.title)),
        .window = window_,
        .status = status,
        .random = std::make_shared<StdRandom>(std::random_device{}()),
        .resourceDir = resources.toStdString(),
        .popUpMenu =
            [this, bus, petBusName = "com.mosswick." + appId](const Menu& menu,
                                                              const MenuCommand& run) {
                const std::unique_ptr<QMenu> shown = toQMenu(localized(menu), run);
                if (x11::underWayland()) MenuCloser::closeWhenThePointerStaysAway(*shown, bridge_);
                // KWin gives Escape to the menu through a script that runs while it is open.
                std::optional<KWinScript> escape;
                if (kwinScript_ && kwinScript_->running())
                    escape.emplace(bus, petBusName, "menu", kKWinMenuScript);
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
    };
}

bool PetShell::held() {
    return QApplication::activePopupWidget() || QApplication::activeModalWidget();
}

}  // namespace pets
