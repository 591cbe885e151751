/*
 * Estimates the seconds since the last input from a D-Bus idle monitor chosen once at
 * construction. Its answers are cached and aged by a timer between calls. Once a call fails,
 * service_ is emptied and the time since the pointer moved takes over for good.
 */
#include "app/session_idle.h"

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

// Tried in this order; the first one registered on the session bus is used.
const Monitor kMonitors[] = {
    {"org.gnome.Mutter.IdleMonitor", "/org/gnome/Mutter/IdleMonitor/Core",
     "org.gnome.Mutter.IdleMonitor", "GetIdletime"},
    {"org.freedesktop.ScreenSaver", "/org/freedesktop/ScreenSaver", "org.freedesktop.ScreenSaver",
     "GetSessionIdleTime"},
};

// The call blocks, so this bounds how long a silent monitor can hold up the caller.
constexpr int kCallTimeoutMs = 100;

}  // namespace

SessionIdle::SessionIdle(bool pointerStandsIn) : pointerStandsIn_(pointerStandsIn) {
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
    if (pointer != lastPointer_) {
        lastPointer_ = pointer;
        sincePointerMoved_.restart();
    }
    if (!service_.isEmpty() && (!sinceAsked_.isValid() || sinceAsked_.elapsed() >= 1000)) {
        sinceAsked_.restart();
        lastAnswer_ = askMonitor();
    }
    // Checked again because askMonitor() may just have emptied service_; the 0 it returns on
    // failure is then not used.
    if (service_.isEmpty()) return sincePointerMoved();
    // An answer of 5 s asked for 0.4 s ago counts as 5.4 s.
    return lastAnswer_ + static_cast<double>(sinceAsked_.elapsed()) / 1000.0;
}

double SessionIdle::askMonitor() {
    const QDBusMessage call = QDBusMessage::createMethodCall(service_, path_, interface_, method_);
    const QDBusMessage reply =
        QDBusConnection::sessionBus().call(call, QDBus::Block, kCallTimeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
        service_.clear();  // gone or not answering: no more calls
        return 0;
    }
    return reply.arguments().front().toDouble() / 1000.0;
}

double SessionIdle::sincePointerMoved() const {
    return pointerStandsIn_ ? static_cast<double>(sincePointerMoved_.elapsed()) / 1000.0 : -1;
}

}  // namespace pets
