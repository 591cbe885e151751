#include "tests/e2e/wayland_session.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include "tests/e2e/x_session.h"

namespace pets::e2e {

namespace {

constexpr const char* kSwayUser = "pets-e2e";  // made by scripts/install-deps.sh --test

// Evdev codes of the buttons, as mutter's remote desktop takes them.
int buttonCode(const QString& button) {
    return button == "right" ? 0x111 : 0x110;
}

// The folder of the X servers' sockets as the system makes it at boot: root's, writable by
// all, sticky. An X server run as another user (sway's Xwayland here) makes it its own where
// it is missing, and then mutter, run as root, refuses to start its Xwayland.
QString makeX11SocketFolder() {
    const char* path = "/tmp/.X11-unix";
    if (::mkdir(path, 01777) != 0 && errno != EEXIST) return "cannot make /tmp/.X11-unix";
    if (::chown(path, 0, 0) != 0 || ::chmod(path, 01777) != 0)
        return "cannot give /tmp/.X11-unix to root";
    return {};
}

// Writes `text` as the whole of the file `path`.
bool writeFile(const QString& path, const QString& text) {
    QFile file(path);
    const QByteArray bytes = text.toUtf8();
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The X display a compositor's start-up command wrote to `dir`/display (through display.part,
// so it is never read half written); empty when `compositor` ended first or `timeout` passed.
QString displayWrittenBy(const QProcess& compositor, const QString& dir,
                         std::chrono::milliseconds timeout) {
    QFile display(dir + "/display");
    if (!waitFor([&] { return display.exists() || compositor.state() == QProcess::NotRunning; },
                 timeout) ||
        !display.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(display.readAll()).trimmed();
}

}  // namespace

WaylandSession::WaylandSession(Compositor compositor, bool extensionOn) : compositor_(compositor) {
    env_ = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "XAUTHORITY", "QT_QPA_PLATFORM",
                             "XDG_SESSION_TYPE", "SWAYSOCK"})
        env_.remove(name);
    usePrivateHome(env_, home_.path());
    useTheCLocale(env_);

    QProcess* bus = start("dbus-daemon", {"--session", "--nofork", "--print-address=1"});
    const QString address = firstLine(*bus);
    if (address.isEmpty()) {
        failure_ = "dbus-daemon did not start";
        return;
    }
    env_.insert("DBUS_SESSION_BUS_ADDRESS", address);
    switch (compositor) {
        case Compositor::sway:
            failure_ = startSway();
            break;
        case Compositor::mutter:
            failure_ = startMutter("mutter");
            break;
        case Compositor::kwin:
            failure_ = startKWin();
            break;
        case Compositor::gnomeShell:
            failure_ = prepareGnomeShell(extensionOn);
            if (failure_.isEmpty()) failure_ = startMutter("gnome-shell");
            break;
    }
    if (!failure_.isEmpty()) return;
    // mutter starts its Xwayland for the first X client. It failed to answer twice here (once
    // past 10 s, once past 30 s), both times with other tests' X servers starting beside it;
    // the test command runs these tests alone.
    if (!waitFor([&] { return !runIn(env_, "xdotool", {"getdisplaygeometry"}).isEmpty(); }, 30s)) {
        failure_ = "Xwayland does not answer (" + env_.value("DISPLAY") + ")";
        if (compositorProcess_)
            failure_ +=
                ": " + QString::fromUtf8(compositorProcess_->readAllStandardError()).right(3000);
    }
}

// The compositor's X server goes with it, and the next session's may take its display number:
// wait until this one's lock and sockets are gone, so that the next one's clients never reach
// a server on its way out, nor its last clean-up the next one's socket.
WaylandSession::~WaylandSession() {
    if (bus_) QDBusConnection::disconnectFromBus(bus_->name());
    processes_.endAll();
    const QString display = env_.value("DISPLAY").mid(1);
    if (display.isEmpty()) return;
    const QString socket = "/tmp/.X11-unix/X" + display;
    waitFor([&] {
        QFile sockets("/proc/net/unix");  // the abstract socket the server listens on too
        return !QFile::exists("/tmp/.X" + display + "-lock") && !QFile::exists(socket) &&
               sockets.open(QIODevice::ReadOnly) &&
               !sockets.readAll().contains("@" + socket.toUtf8());
    });
}

QProcess* WaylandSession::start(const QString& program, const QStringList& args,
                                const QProcessEnvironment& extra) {
    return processes_.start(program, args, env_, extra);
}

std::vector<QString> WaylandSession::visibleWindowsOf(qint64 pid) const {
    return e2e::visibleWindowsOf(env_, pid);
}

Geometry WaylandSession::geometry(const QString& window) const {
    return windowGeometry(env_, window);
}

// sway with a 1280 × 800 headless output, no borders, and Xwayland open to this test's user;
// its HOME and runtime folder belong to the user it runs as.
QString WaylandSession::startSway() {
    screen_ = {1280, 800};
    const QString dir = swayHome_.path();
    QStringList command = {"sway", "-c", dir + "/config"};
    if (::geteuid() == 0) {
        if (const QString failure = makeX11SocketFolder(); !failure.isEmpty()) return failure;
        const passwd* user = ::getpwnam(kSwayUser);
        if (!user) return QString("no user %1: run scripts/install-deps.sh --test").arg(kSwayUser);
        if (::chown(dir.toLocal8Bit().constData(), user->pw_uid, user->pw_gid) != 0)
            return "cannot hand " + dir + " to " + kSwayUser;
        command = QStringList{"setpriv",
                              "--reuid",
                              QString::number(user->pw_uid),
                              "--regid",
                              QString::number(user->pw_gid),
                              "--clear-groups"} +
                  command;
    }
    const passwd* me = ::getpwuid(::geteuid());
    const QString config = dir + "/config";
    if (!writeFile(config,
                   QString("output HEADLESS-1 resolution %1x%2\n"
                           "default_border none\n"
                           "xwayland enable\n"
                           "exec sh -c 'xhost +si:localuser:%3 >/dev/null && echo \"$DISPLAY\" > "
                           "%4/display.part && mv %4/display.part %4/display'\n")
                       .arg(screen_.width())
                       .arg(screen_.height())
                       .arg(me ? me->pw_name : "root", dir)))
        return "cannot write sway's configuration";
    QFile::setPermissions(config, QFile::ReadOwner | QFile::ReadOther);

    QProcessEnvironment env;
    env.insert("PATH", env_.value("PATH"));
    env.insert("HOME", dir);
    env.insert("XDG_RUNTIME_DIR", dir);
    env.insert("WLR_BACKENDS", "headless");
    env.insert("WLR_RENDERER", "pixman");
    env.insert("WLR_LIBINPUT_NO_DEVICES", "1");
    const QString program = command.takeFirst();
    QProcess* sway = processes_.start(program, command, env);
    const QString display = displayWrittenBy(*sway, dir, 10s);
    if (display.isEmpty())
        return "sway did not start: " + QString::fromUtf8(sway->readAllStandardError()).right(2000);
    env_.insert("DISPLAY", display);
    const QStringList sockets = QDir(dir).entryList({"wayland-?"}, QDir::System);
    if (sockets.isEmpty()) return "sway made no Wayland socket";
    env_.insert("WAYLAND_DISPLAY", dir + "/" + sockets.front());

    // The seat's hands, before any window opens: a window finds the keyboard on the seat
    // when it maps, instead of racing a keyboard that arrives with the first key.
    virtualPointer_ = start(PETS_VIRTUAL_POINTER_EXE,
                            {QString::number(screen_.width()), QString::number(screen_.height())});
    if (firstLine(*virtualPointer_) != "ok") return "the virtual pointer did not start";
    virtualKeyboard_ = start(PETS_VIRTUAL_KEYBOARD_EXE, {});
    if (firstLine(*virtualKeyboard_) != "ok")
        return "the virtual keyboard did not start: " +
               QString::fromUtf8(virtualKeyboard_->readAllStandardError());
    return {};
}

// KWin with one 1920 × 1080 virtual output and Xwayland, run from a copy of its program: the
// package gives kwin_wayland a file capability, and a container may refuse to start a program
// that has one (KWin's own platform plugin serves a program of that name only). Once it is
// ready it runs a script that writes down Xwayland's display.
QString WaylandSession::startKWin() {
    screen_ = {1920, 1080};
    const QString dir = home_.path() + "/kwin";
    const QString program = dir + "/kwin_wayland";
    if (!QDir().mkpath(dir) || !QFile::copy("/usr/bin/kwin_wayland", program))
        return "cannot copy kwin_wayland";
    const QString ready = dir + "/ready.sh";
    if (!writeFile(ready, QString("#!/bin/sh\necho \"$DISPLAY\" > %1/display.part && mv "
                                  "%1/display.part %1/display\n")
                              .arg(dir)))
        return "cannot write KWin's start script";
    QFile::setPermissions(ready, QFile::ReadOwner | QFile::ExeOwner);
    // Fake input is for programs KWin trusts (named in their desktop entry): the tests' own
    // client is trusted by turning the checks off, in this session only.
    QProcessEnvironment trusting;
    trusting.insert("KWIN_WAYLAND_NO_PERMISSION_CHECKS", "1");
    QProcess* kwin = compositorProcess_ = start(
        program,
        {"--virtual", "--xwayland", "--no-lockscreen", "--width", QString::number(screen_.width()),
         "--height", QString::number(screen_.height()), "--socket", "wayland-pets", ready},
        trusting);
    const QString display = displayWrittenBy(*kwin, dir, 30s);
    if (display.isEmpty())
        return "KWin did not start: " + QString::fromUtf8(kwin->readAllStandardError()).right(2000);
    env_.insert("DISPLAY", display);
    env_.insert("WAYLAND_DISPLAY", "wayland-pets");
    fakeInput_ = start(PETS_KWIN_FAKE_INPUT_EXE, {});
    if (firstLine(*fakeInput_) != "ok")
        return "KWin's fake input did not start: " +
               QString::fromUtf8(fakeInput_->readAllStandardError());
    return {};
}

// GNOME Shell asks the system bus for logins, power and networks, and goes on without them:
// a bus of its own, empty, keeps it off the machine's. Its settings from a key file of the
// private home turn the extension on (found in the private data folder) and the hot corner off.
QString WaylandSession::prepareGnomeShell(bool extensionOn) {
    const QString dir = home_.path();
    const QString config = dir + "/system-bus.conf";
    if (!writeFile(config,
                   QString("<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus "
                           "Configuration 1.0//EN\" "
                           "\"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                           "<busconfig><type>system</type><listen>unix:path=%1/system-bus</listen>"
                           "<auth>EXTERNAL</auth><policy context=\"default\"><allow user=\"*\"/>"
                           "<allow own=\"*\"/><allow send_type=\"*\"/><allow receive_type=\"*\"/>"
                           "</policy>"
                           "</busconfig>\n")
                       .arg(dir)))
        return "cannot write the system bus's configuration";
    QProcess* systemBus =
        start("dbus-daemon", {"--config-file=" + config, "--nofork", "--print-address=1"});
    const QString address = firstLine(*systemBus);
    if (address.isEmpty()) return "the private system bus did not start";
    env_.insert("DBUS_SYSTEM_BUS_ADDRESS", address);

    const QString extension = "pets-bridge@mosswick.com";
    const QString installed = env_.value("XDG_DATA_HOME") + "/gnome-shell/extensions/" + extension;
    if (!QDir().mkpath(installed)) return "cannot make " + installed;
    for (const char* file : {"metadata.json", "extension.js"}) {
        if (!QFile::copy(QString(PETS_GNOME_SHELL_EXTENSION_DIR) + "/" + file,
                         installed + "/" + file))
            return QString("cannot copy the extension's ") + file;
    }
    env_.insert("GSETTINGS_BACKEND", "keyfile");
    const QString settings = env_.value("XDG_CONFIG_HOME") + "/glib-2.0/settings";
    QDir().mkpath(settings);
    // No hot corner: the pointer goes to the top-left corner before each move (pointTo).
    if (!writeFile(settings + "/keyfile",
                   "[org/gnome/shell]\nenabled-extensions=['" + (extensionOn ? extension : "") +
                       "']\n[org/gnome/desktop/interface]\nenable-hot-corners=false\n"))
        return "cannot write GNOME's settings";
    return {};
}

// mutter or GNOME Shell with one 1920 × 1080 virtual monitor and Xwayland; it says which
// displays it opened, and the remote desktop session comes from its bus interface.
QString WaylandSession::startMutter(const QString& program) {
    screen_ = {1920, 1080};
    // Without animations: while a window that just opened still zooms in, the pointer's
    // place on it is not where the pointer is on the screen.
    QProcessEnvironment noAnimations;
    noAnimations.insert("MUTTER_DEBUG_DISABLE_ANIMATIONS", "1");
    QProcess* mutter = compositorProcess_ =
        start(program,
              {"--wayland", "--headless", "--virtual-monitor",
               QString("%1x%2").arg(screen_.width()).arg(screen_.height())},
              noAnimations);
    QString log;
    const QRegularExpression x11(R"(Using public X11 display (:\d+))");
    const QRegularExpression wayland(R"(Using Wayland display name '([^']+)')");
    // GNOME Shell says when it has started, and then shows its overview.
    const bool shell = program == "gnome-shell";
    const auto started = [&] {
        return x11.match(log).hasMatch() && wayland.match(log).hasMatch() &&
               (!shell || log.contains("GNOME Shell started"));
    };
    waitFor([&] {
        mutter->waitForReadyRead(50);
        log += QString::fromUtf8(mutter->readAllStandardError());
        return started() || mutter->state() == QProcess::NotRunning;
    });
    if (!started()) return program + " did not start: " + log.right(2000);
    env_.insert("DISPLAY", x11.match(log).captured(1));
    env_.insert("WAYLAND_DISPLAY", wayland.match(log).captured(1));
    const QString runtime = env_.value("XDG_RUNTIME_DIR");
    const QStringList auth =
        QDir(runtime).entryList({".mutter-Xwaylandauth.*"}, QDir::Files | QDir::Hidden);
    if (!auth.isEmpty()) env_.insert("XAUTHORITY", runtime + "/" + auth.front());

    bus_ = std::make_unique<QDBusConnection>(
        QDBusConnection::connectToBus(env_.value("DBUS_SESSION_BUS_ADDRESS"), "pets-e2e-remote"));
    const QString service = "org.gnome.Mutter.RemoteDesktop";
    if (!waitFor([&] { return bus_->interface()->isServiceRegistered(service).value(); }))
        return "mutter offers no remote desktop";
    const QDBusMessage reply = bus_->call(QDBusMessage::createMethodCall(
        service, "/org/gnome/Mutter/RemoteDesktop", service, "CreateSession"));
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return "no remote desktop session: " + reply.errorMessage();
    remoteSession_ = reply.arguments().front().value<QDBusObjectPath>().path();
    if (!remote("Start", {})) return "the remote desktop session did not start";
    // mutter adds the session's keyboard and pointer to the seat with their first events, and
    // a window that is open by then misses the event that brings them: a Shift and a move to
    // the top-left corner, with no window there yet, put both on the seat first.
    const uint shift = 0xffe1;
    if (!remote("NotifyKeyboardKeysym", {shift, true}) ||
        !remote("NotifyKeyboardKeysym", {shift, false}))
        return "the remote desktop takes no keys";
    if (!remote("NotifyPointerMotionRelative", {-100000.0, -100000.0}))
        return "the remote desktop takes no pointer";
    // Windows get the keyboard once the overview has gone.
    const uint escape = 0xff1b;
    if (shell && (!remote("NotifyKeyboardKeysym", {escape, true}) ||
                  !remote("NotifyKeyboardKeysym", {escape, false})))
        return "the overview takes no Escape";
    return {};
}

bool WaylandSession::ask(QProcess& device, const QString& command) {
    device.write((command + "\n").toUtf8());
    return firstLine(device) == "ok";
}

bool WaylandSession::remote(const QString& method, const QVariantList& args) {
    QDBusMessage call =
        QDBusMessage::createMethodCall("org.gnome.Mutter.RemoteDesktop", remoteSession_,
                                       "org.gnome.Mutter.RemoteDesktop.Session", method);
    call.setArguments(args);
    return bus_->call(call).type() == QDBusMessage::ReplyMessage;
}

bool WaylandSession::pointTo(int x, int y) {
    pointer_ = {x, y};
    if (compositor_ == Compositor::kwin)
        return ask(*fakeInput_, QString("move %1 %2").arg(x - 1).arg(y)) &&
               ask(*fakeInput_, QString("move %1 %2").arg(x).arg(y));
    // Xwayland may miss the pointer coming back at the very point where it last saw it: the
    // move ends with a 1-point step.
    if (compositor_ == Compositor::sway)
        return ask(*virtualPointer_, QString("move %1 %2").arg(x - 1).arg(y)) &&
               ask(*virtualPointer_, QString("move %1 %2").arg(x).arg(y));
    // Relative moves only (absolute ones need a screen cast): into the top-left corner first.
    return remote("NotifyPointerMotionRelative", {-100000.0, -100000.0}) &&
           remote("NotifyPointerMotionRelative", {double(x) - 1, double(y)}) &&
           remote("NotifyPointerMotionRelative", {1.0, 0.0});
}

bool WaylandSession::nudge() {
    if (compositor_ == Compositor::kwin)
        return ask(*fakeInput_, QString("move %1 %2").arg(pointer_.x() + 1).arg(pointer_.y())) &&
               ask(*fakeInput_, QString("move %1 %2").arg(pointer_.x()).arg(pointer_.y()));
    if (compositor_ == Compositor::sway)
        return ask(*virtualPointer_,
                   QString("move %1 %2").arg(pointer_.x() + 1).arg(pointer_.y())) &&
               ask(*virtualPointer_, QString("move %1 %2").arg(pointer_.x()).arg(pointer_.y()));
    return remote("NotifyPointerMotionRelative", {1.0, 0.0}) &&
           remote("NotifyPointerMotionRelative", {-1.0, 0.0});
}

bool WaylandSession::click(const QString& button) {
    if (compositor_ == Compositor::kwin) return ask(*fakeInput_, "click " + button);
    if (compositor_ == Compositor::sway) return ask(*virtualPointer_, "click " + button);
    return remote("NotifyPointerButton", {buttonCode(button), true}) &&
           remote("NotifyPointerButton", {buttonCode(button), false});
}

bool WaylandSession::type(const QString& text) {
    if (compositor_ == Compositor::kwin) return ask(*fakeInput_, "type " + text);
    if (compositor_ == Compositor::sway) return ask(*virtualKeyboard_, "type " + text);
    for (const QChar c : text) {
        const uint keysym = c.unicode();  // X keysyms of ASCII letters are their codes
        if (!remote("NotifyKeyboardKeysym", {keysym, true}) ||
            !remote("NotifyKeyboardKeysym", {keysym, false}))
            return false;
    }
    return true;
}

bool WaylandSession::pressEscape() {
    if (compositor_ == Compositor::kwin) return ask(*fakeInput_, "escape");
    if (compositor_ == Compositor::sway) return ask(*virtualKeyboard_, "key Escape");
    constexpr uint kEscape = 0xff1b;  // XK_Escape
    return remote("NotifyKeyboardKeysym", {kEscape, true}) &&
           remote("NotifyKeyboardKeysym", {kEscape, false});
}

}  // namespace pets::e2e
