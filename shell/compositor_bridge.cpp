/*
 * Takes the compositor's reports over D-Bus and keeps the latest pointer, fullscreen window and
 * key time for the pet to poll; a request to close the menu is passed on at once as a signal. Each
 * exported slot first compares the caller with the recorded owners of the two compositor names,
 * which the constructor looks up and a watcher keeps current. The toQtGlobal() functions turn
 * stored reports into Qt's coordinates.
 */
#include "shell/compositor_bridge.h"

#include <QCoreApplication>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusReply>
#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QVariantMap>
#include <cstdio>

namespace pets {

namespace {

constexpr const char* kShell = "org.gnome.Shell";
constexpr const char* kKWin = "org.kde.KWin";
constexpr const char* kShellExtension = "pets-bridge@mosswick.com";

// GNOME Shell's state of our extension, asked once; says on standard error how to turn it on
// when it is not on.
void adviseWhenTheExtensionIsOff(QDBusConnection& bus, QObject* owner) {
    QDBusMessage ask = QDBusMessage::createMethodCall(
        kShell, "/org/gnome/Shell", "org.gnome.Shell.Extensions", "GetExtensionInfo");
    ask.setArguments({QString(kShellExtension)});
    // The call is asynchronous, so construction does not wait for the shell to answer. The watcher
    // belongs to `owner` and goes with it if no answer has come by then.
    auto* answer = new QDBusPendingCallWatcher(bus.asyncCall(ask), owner);
    QObject::connect(answer, &QDBusPendingCallWatcher::finished, owner, [](auto* call) {
        const QDBusPendingReply<QVariantMap> info = *call;
        call->deleteLater();
        constexpr double kEnabled = 1;  // the shell's ExtensionState.ENABLED
        // A failed call or a reply without "state" also ends in the advice, since a missing value
        // converts to 0.
        if (info.isValid() && info.value().value("state").toDouble() == kEnabled) return;
        std::fprintf(stderr,
                     "%s: GNOME Shell tells the pet neither where the pointer is nor that keys "
                     "are typed over Wayland windows until its extension is on: "
                     "gnome-extensions enable %s (log out and in first if the pets were "
                     "installed since you logged in).\n",
                     qPrintable(QCoreApplication::applicationName()), kShellExtension);
    });
}

QString ownerOf(QDBusConnection& bus, const char* name) {
    const QDBusReply<QString> owner = bus.interface()->serviceOwner(name);
    return owner.isValid() ? owner.value() : QString();
}

}  // namespace

// Scales each axis by desktop size over layout size, then adds the desktop's origin: with a 1920
// wide layout on a 960 wide desktop at 0, x = 400 becomes 200. The layout must not be empty, which
// the slots ensure before they store a report.
std::optional<QRectF> toQtGlobal(const ReportedWindow& reported) {
    const QScreen* primary = QGuiApplication::primaryScreen();
    if (!primary) return std::nullopt;
    const QRect desktop = primary->virtualGeometry();
    const double sx = double(desktop.width()) / reported.layout.width();
    const double sy = double(desktop.height()) / reported.layout.height();
    const QRect& f = reported.frame;
    return QRectF(desktop.x() + f.x() * sx, desktop.y() + f.y() * sy, f.width() * sx,
                  f.height() * sy);
}

std::optional<QPointF> toQtGlobal(const ReportedPointer& reported) {
    const auto at = toQtGlobal(ReportedWindow{QRect(reported.at, QSize(0, 0)), reported.layout});
    return at ? std::optional(at->topLeft()) : std::nullopt;
}

CompositorBridge::CompositorBridge(QDBusConnection bus) : bus_(std::move(bus)) {
    if (!bus_.isConnected()) return;
    watcher_.setConnection(bus_);
    watcher_.setWatchMode(QDBusServiceWatcher::WatchForOwnerChange);
    watcher_.setWatchedServices({kShell, kKWin});
    // Connected before the owners are asked for, so that a change just after the lookup still
    // arrives and corrects it.
    connect(&watcher_, &QDBusServiceWatcher::serviceOwnerChanged, this,
            [this](const QString& name, const QString&, const QString& newOwner) {
                ownerChanged(name, newOwner);
            });
    shellOwner_ = ownerOf(bus_, kShell);
    kwinOwner_ = ownerOf(bus_, kKWin);
    bus_.registerObject(kBridgeObjectPath, this, QDBusConnection::ExportScriptableSlots);
    if (!shellOwner_.isEmpty()) adviseWhenTheExtensionIsOff(bus_, this);
}

// Only two names are watched, so whatever is not the shell is KWin. `newOwner` is empty when the
// service has left the bus, and then no sender matches it.
void CompositorBridge::ownerChanged(const QString& name, const QString& newOwner) {
    (name == kShell ? shellOwner_ : kwinOwner_) = newOwner;
}

bool CompositorBridge::fromCompositor() const {
    const QString sender = message().service();
    // Without the test for an empty sender, one would match a compositor that is not running,
    // whose owner is empty too.
    return !sender.isEmpty() && (sender == shellOwner_ || sender == kwinOwner_);
}

void CompositorBridge::PointerAt(int x, int y, int width, int height) {
    // A report with an empty layout is dropped and the last pointer kept, as toQtGlobal() divides
    // by these sizes.
    if (fromCompositor() && width > 0 && height > 0) pointer_ = {{x, y}, {width, height}};
}

void CompositorBridge::KeysPressed(uint count) {
    if (fromCompositor() && count > 0) sinceKeys_.restart();
}

void CompositorBridge::Fullscreen(int x, int y, int width, int height, int layoutWidth,
                                  int layoutHeight) {
    if (!fromCompositor() || layoutWidth <= 0 || layoutHeight <= 0) return;
    // Set by a report of no fullscreen window as well: it records that the compositor reports at
    // all. The old window is cleared first and replaced only by a frame with a positive size.
    fullscreenTold_ = true;
    fullscreen_.reset();
    if (width > 0 && height > 0)
        fullscreen_ = ReportedWindow{{x, y, width, height}, {layoutWidth, layoutHeight}};
}

void CompositorBridge::CloseMenu() {
    if (fromCompositor()) emit menuCloseAsked();
}

double CompositorBridge::secondsSinceKeyDown() const {
    return sinceKeys_.isValid() ? double(sinceKeys_.elapsed()) / 1000 : -1;
}

}  // namespace pets
