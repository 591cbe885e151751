#include "tests/e2e/x_session.h"

#include <QDir>
#include <QFile>
#include <QThread>
#include <csignal>

namespace pets::e2e {

bool waitFor(const std::function<bool()>& condition, std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        QThread::msleep(20);
    }
    return true;
}

namespace {

// Reads the first line a process prints, waiting at most 10 s.
QString firstLine(QProcess& process) {
    waitFor([&] {
        process.waitForReadyRead(50);
        return process.canReadLine() || process.state() == QProcess::NotRunning;
    });
    return QString::fromUtf8(process.readLine()).trimmed();
}

}  // namespace

XSession::XSession(bool windowManager, int width, int height) {
    env_ = QProcessEnvironment::systemEnvironment();
    for (const char* dir : {"config", "data", "cache", "runtime"})
        QDir(home_.path()).mkdir(dir);
    QFile::setPermissions(home_.path() + "/runtime",
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    env_.insert("HOME", home_.path());
    env_.insert("XDG_CONFIG_HOME", home_.path() + "/config");
    env_.insert("XDG_DATA_HOME", home_.path() + "/data");
    env_.insert("XDG_CACHE_HOME", home_.path() + "/cache");
    env_.insert("XDG_RUNTIME_DIR", home_.path() + "/runtime");
    env_.remove("WAYLAND_DISPLAY");
    env_.remove("QT_QPA_PLATFORM");

    QProcess* xvfb =
        start("Xvfb", {"-displayfd", "1", "-screen", "0",
                       QString("%1x%2x24").arg(width).arg(height), "-nolisten", "tcp"});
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
    start("openbox", {"--startup", "touch " + wmReady});
    ready_ = waitFor([&] { return QFile::exists(wmReady); });
}

XSession::~XSession() {
    for (auto it = processes_.rbegin(); it != processes_.rend(); ++it) {
        QProcess& p = **it;
        if (p.state() == QProcess::NotRunning) continue;
        p.terminate();
        if (!p.waitForFinished(3000)) {
            p.kill();
            p.waitForFinished(3000);
        }
    }
}

void XSession::stopBus() {
    bus_->terminate();
    bus_->waitForFinished(3000);
}

QProcess* XSession::start(const QString& program, const QStringList& args,
                          const QProcessEnvironment& extra) {
    auto process = std::make_unique<QProcess>();
    QProcessEnvironment env = env_;
    for (const QString& key : extra.keys())
        env.insert(key, extra.value(key));
    process->setProcessEnvironment(env);
    process->setProcessChannelMode(QProcess::SeparateChannels);
    process->start(program, args);
    process->waitForStarted(5000);
    processes_.push_back(std::move(process));
    return processes_.back().get();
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
