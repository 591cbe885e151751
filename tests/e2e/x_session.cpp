/*
 * Builds a desktop by starting its processes one after another, each step adding to env_ what the
 * next one needs: the display number that Xvfb prints, then the address that dbus-daemon prints.
 * If either prints no line the constructor returns early with ready_ still false, so callers check
 * ready() first. The query methods afterwards run their tools in that same env_, which is how they
 * reach this display.
 */
#include "tests/e2e/x_session.h"

#include <QDir>
#include <QFile>
#include <QThread>
#include <csignal>

namespace pets::e2e {

// The condition is tested before the deadline, so it runs at least once even with a zero timeout.
// It is not interrupted, so a slow one can overrun the timeout.
bool waitFor(const std::function<bool()>& condition, std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        QThread::msleep(20);
    }
    return true;
}

XSession::XSession(bool windowManager, int width, int height, const QStringList& serverArgs) {
    env_ = QProcessEnvironment::systemEnvironment();
    usePrivateHome(env_, home_.path());
    useTheCLocale(env_);
    // Left in place, these two could send a Qt program to another display or platform plugin
    // instead of this X server.
    env_.remove("WAYLAND_DISPLAY");
    env_.remove("QT_QPA_PLATFORM");

    // With -displayfd 1 the server picks a free display itself and writes its number to standard
    // output once it is ready.
    QProcess* xvfb =
        start("Xvfb", QStringList{"-displayfd", "1", "-screen", "0",
                                  QString("%1x%2x24").arg(width).arg(height), "-nolisten", "tcp"} +
                          serverArgs);
    const QString display = firstLine(*xvfb);
    if (display.isEmpty()) return;
    env_.insert("DISPLAY", ":" + display);

    bus_ = start("dbus-daemon", {"--session", "--nofork", "--print-address=1"});
    const QString address = firstLine(*bus_);
    if (address.isEmpty()) return;
    env_.insert("DBUS_SESSION_BUS_ADDRESS", address);

    if (!windowManager) {
        ready_ = true;
        return;
    }
    const QString wmReady = home_.path() + "/wm-ready";
    // openbox runs the startup command after it has initialised, so the file's existence is the
    // sign that it manages the screen.
    start("openbox", {"--startup", "touch " + wmReady});
    ready_ = waitFor([&] { return QFile::exists(wmReady); });
}

// Members are destroyed in reverse order of declaration, so processes_ goes before home_ and the
// directory outlasts the programs using it.
XSession::~XSession() = default;

void XSession::stopBus() {
    // bus_ is set only once Xvfb has given a display, so this needs a session that got that far.
    bus_->terminate();
    bus_->waitForFinished(3000);
}

bool XSession::startWindowManager(const QStringList& command) {
    start(command.front(), command.mid(1));
    // xprop prints the window id as the last word; when the property is absent that word does not
    // start with 0x. The name is printed in quotes, so a quote means it has been set.
    return waitFor([&] {
        const QString check = run("xprop", {"-root", "_NET_SUPPORTING_WM_CHECK"});
        const QString window = check.section(' ', -1).trimmed();
        return window.startsWith("0x") &&
               run("xprop", {"-id", window, "_NET_WM_NAME"}).contains('"');
    });
}

QProcess* XSession::start(const QString& program, const QStringList& args,
                          const QProcessEnvironment& extra) {
    return processes_.start(program, args, env_, extra);
}

QString XSession::run(const QString& program, const QStringList& args) const {
    return runIn(env_, program, args);
}

std::vector<QString> XSession::visibleWindowsOf(qint64 pid) const {
    return e2e::visibleWindowsOf(env_, pid);
}

Geometry XSession::geometry(const QString& window) const {
    return windowGeometry(env_, window);
}

QString XSession::property(const QString& window, const QString& name) const {
    return run("xprop", {"-id", window, name}).trimmed();
}

}  // namespace pets::e2e
