/*
 * Tells how long the user has been idle from a D-Bus idle monitor, the first of kMonitors found
 * registered at construction. Between questions the last answer grows with the clock. Without a
 * monitor, or once it is gone, the time since the pointer last moved stands in if the constructor
 * allowed it, else the result is -1.
 */
#include "shell/session_idle.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>

namespace pets {

namespace {

struct Monitor {
    const char* service;
    const char* path;
    const char* interface;
    const char* method;
};

const Monitor kMonitors[] = {
    {"org.gnome.Mutter.IdleMonitor", "/org/gnome/Mutter/IdleMonitor/Core",
     "org.gnome.Mutter.IdleMonitor", "GetIdletime"},
    {"org.freedesktop.ScreenSaver", "/org/freedesktop/ScreenSaver", "org.freedesktop.ScreenSaver",
     "GetSessionIdleTime"},
};

constexpr int kCallTimeoutMs = 100;

}  // namespace

SessionIdle::SessionIdle(bool pointerStandsIn) : pointerStandsIn_(pointerStandsIn) {
    sinceAnswer_.start();
    sincePointerMoved_.start();
    const QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !bus.interface()) return;
    for (const Monitor& m : kMonitors) {
        if (bus.interface()->isServiceRegistered(m.service)) {
            service_ = m.service;
            path_ = m.path;
            interface_ = m.interface;
            method_ = m.method;
            return;
        }
    }
}

double SessionIdle::secondsSinceInput(QPoint pointer) {
    // Followed even while a monitor answers, so the pointer's time is right if the monitor goes
    // away later.
    if (pointer != lastPointer_) {
        lastPointer_ = pointer;
        sincePointerMoved_.restart();
    }
    // An invalid timer means never asked, so the first call asks at once. Restarting before the
    // blocking call keeps a silent monitor from holding up the caller on every reading.
    if (!service_.isEmpty() && (!sinceAsked_.isValid() || sinceAsked_.elapsed() >= 1000)) {
        sinceAsked_.restart();
        if (const std::optional<double> answer = askMonitor()) {
            lastAnswer_ = *answer;
            sinceAnswer_.restart();
        }
    }
    // Tested again because askMonitor() may just have cleared service_. Otherwise an answer of 5 s
    // taken 700 ms ago gives 5.7.
    if (service_.isEmpty()) return sincePointerMoved();
    return lastAnswer_ + static_cast<double>(sinceAnswer_.elapsed()) / 1000.0;
}

// The monitor's answer in seconds; none when it did not answer in time (a busy session: the
// last answer goes on counting) or is gone (then it is not asked again).
std::optional<double> SessionIdle::askMonitor() {
    const QDBusMessage call = QDBusMessage::createMethodCall(service_, path_, interface_, method_);
    const QDBusMessage reply =
        QDBusConnection::sessionBus().call(call, QDBus::Block, kCallTimeoutMs);
    if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty())
        return reply.arguments().front().toDouble() / 1000.0;
    if (reply.errorName() != "org.freedesktop.DBus.Error.NoReply" &&
        reply.errorName() != "org.freedesktop.DBus.Error.Timeout") {
        service_.clear();
    }
    return std::nullopt;
}

double SessionIdle::sincePointerMoved() const {
    return pointerStandsIn_ ? static_cast<double>(sincePointerMoved_.elapsed()) / 1000.0 : -1;
}

}  // namespace pets
