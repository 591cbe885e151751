/*
 * Turns the compositor's idle and resume events into a count of seconds since input. The
 * constructor finds the seat and an idle protocol, then asks for a notification; from there a
 * socket notifier on Qt's event loop calls read(), which runs the listeners that update the shared
 * Connection. secondsSinceInput() only computes from that state and never talks to the compositor.
 * Any failure ends in close(), after which the object reports itself as not available.
 */
#include "shell/wayland_idle.h"

#include <wayland-client.h>

#include <QSocketNotifier>
#include <chrono>
#include <cstring>
#include <functional>

#include "ext-idle-notify-v1-client-protocol.h"
#include "idle-client-protocol.h"

namespace pets {

namespace {

using Clock = std::chrono::steady_clock;

// How long without input before the compositor says "idle", milliseconds.
constexpr std::uint32_t kTimeoutMs = 1000;

}  // namespace

// The listeners and the socket notifier hold this object's address, so it must stay where it is
// until close() has run. It has no destructor that frees the Wayland objects; close() does that.
struct WaylandIdle::Connection {
    wl_display* display = nullptr;
    wl_registry* registry = nullptr;
    wl_seat* seat = nullptr;
    ext_idle_notifier_v1* notifier = nullptr;
    ext_idle_notification_v1* notification = nullptr;
    org_kde_kwin_idle* kdeIdle = nullptr;
    org_kde_kwin_idle_timeout* kdeTimeout = nullptr;
    ext_idle_notification_v1* quiet = nullptr;  // short spells, where followed
    std::function<void()> quietBegan;
    std::function<void()> quietEnded;
    std::unique_ptr<QSocketNotifier> readable;
    bool idle = false;
    Clock::time_point lastInput;  // while idle: when the last input was

    // The event comes a full timeout after the last input, so the start is set back: idle told at
    // 10.0 s means input at 9.0 s, and a question at 12.5 s gets 3.5.
    void becameIdle() {
        idle = true;
        lastInput = Clock::now() - std::chrono::milliseconds(kTimeoutMs);
    }
    void resumed() { idle = false; }
    void read();
    void close();
};

namespace {

// Runs once for each object the compositor announces. The first seat is kept and later ones are
// passed over; each object is bound at version 1, the lowest.
void onGlobal(void* data, wl_registry* registry, std::uint32_t name, const char* interface,
              std::uint32_t) {
    auto* c = static_cast<WaylandIdle::Connection*>(data);
    if (!c->seat && std::strcmp(interface, wl_seat_interface.name) == 0) {
        c->seat = static_cast<wl_seat*>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
    } else if (std::strcmp(interface, ext_idle_notifier_v1_interface.name) == 0) {
        c->notifier = static_cast<ext_idle_notifier_v1*>(
            wl_registry_bind(registry, name, &ext_idle_notifier_v1_interface, 1));
    } else if (std::strcmp(interface, org_kde_kwin_idle_interface.name) == 0) {
        c->kdeIdle = static_cast<org_kde_kwin_idle*>(
            wl_registry_bind(registry, name, &org_kde_kwin_idle_interface, 1));
    }
}

// Nothing is done on removal, but the listener needs an entry for the event.
void onGlobalRemove(void*, wl_registry*, std::uint32_t) {}

// libwayland keeps the pointer to a listener, not a copy, so these tables have to outlive the
// objects they are added to.
const wl_registry_listener kRegistry{onGlobal, onGlobalRemove};

void onIdled(void* data, ext_idle_notification_v1*) {
    static_cast<WaylandIdle::Connection*>(data)->becameIdle();
}
void onResumed(void* data, ext_idle_notification_v1*) {
    static_cast<WaylandIdle::Connection*>(data)->resumed();
}
const ext_idle_notification_v1_listener kNotification{onIdled, onResumed};

// Leaves `idle` alone: the quiet spells have their own timeout and do not affect
// secondsSinceInput().
void onQuiet(void* data, ext_idle_notification_v1*) {
    static_cast<WaylandIdle::Connection*>(data)->quietBegan();
}
void onQuietEnded(void* data, ext_idle_notification_v1*) {
    static_cast<WaylandIdle::Connection*>(data)->quietEnded();
}
const ext_idle_notification_v1_listener kQuiet{onQuiet, onQuietEnded};

void onKdeIdle(void* data, org_kde_kwin_idle_timeout*) {
    static_cast<WaylandIdle::Connection*>(data)->becameIdle();
}
void onKdeResumed(void* data, org_kde_kwin_idle_timeout*) {
    static_cast<WaylandIdle::Connection*>(data)->resumed();
}
const org_kde_kwin_idle_timeout_listener kKdeTimeout{onKdeIdle, onKdeResumed};

}  // namespace

// Reads what the compositor sent (the socket is readable) and runs the listeners.
void WaylandIdle::Connection::read() {
    // prepare_read fails when events are already queued; reading is then skipped and the queued
    // ones are dispatched below. After a success, read_events must follow, as it also ends the
    // announced read.
    if (wl_display_prepare_read(display) == 0 && wl_display_read_events(display) != 0) {
        close();
        return;
    }
    if (wl_display_dispatch_pending(display) < 0 || wl_display_flush(display) < 0) close();
}

// Gone or broken: the compositor tells nothing more.
void WaylandIdle::Connection::close() {
    if (readable) {  // may be inside its own signal: let the event loop delete it
        readable->setEnabled(false);
        readable.release()->deleteLater();
    }
    // Objects go before the display they belong to. The assignment at the end clears every pointer
    // and callback, so a second close() does nothing and available() turns false.
    if (quiet) ext_idle_notification_v1_destroy(quiet);
    if (notification) ext_idle_notification_v1_destroy(notification);
    if (notifier) ext_idle_notifier_v1_destroy(notifier);
    if (kdeTimeout) org_kde_kwin_idle_timeout_release(kdeTimeout);
    if (kdeIdle) org_kde_kwin_idle_destroy(kdeIdle);
    if (seat) wl_seat_destroy(seat);
    if (registry) wl_registry_destroy(registry);
    if (display) wl_display_disconnect(display);
    *this = Connection{};
}

WaylandIdle::WaylandIdle() : connection_(std::make_unique<Connection>()) {
    Connection& c = *connection_;
    c.display = wl_display_connect(nullptr);
    if (!c.display) return;
    c.registry = wl_display_get_registry(c.display);
    wl_registry_add_listener(c.registry, &kRegistry, &c);
    // The roundtrip waits until the compositor has handled the registry request, so onGlobal() has
    // seen its objects before the seat and protocols are checked.
    if (wl_display_roundtrip(c.display) < 0 || !c.seat || !(c.notifier || c.kdeIdle)) {
        c.close();
        return;
    }
    if (c.notifier) {
        c.notification = ext_idle_notifier_v1_get_idle_notification(c.notifier, kTimeoutMs, c.seat);
        ext_idle_notification_v1_add_listener(c.notification, &kNotification, &c);
    } else {
        c.kdeTimeout = org_kde_kwin_idle_get_idle_timeout(c.kdeIdle, c.seat, kTimeoutMs);
        org_kde_kwin_idle_timeout_add_listener(c.kdeTimeout, &kKdeTimeout, &c);
    }
    // Requests wait in a client-side buffer. Nothing else would send this one, since read() runs
    // only once the compositor has written something.
    wl_display_flush(c.display);
    c.readable =
        std::make_unique<QSocketNotifier>(wl_display_get_fd(c.display), QSocketNotifier::Read);
    QObject::connect(c.readable.get(), &QSocketNotifier::activated, [&c] { c.read(); });
}

WaylandIdle::~WaylandIdle() {
    connection_->close();
}

bool WaylandIdle::available() const {
    return connection_->display != nullptr;
}

// Only the first successful call counts; later ones return and their callbacks are dropped. Both
// callbacks must be callable, as the listeners call them unchecked.
void WaylandIdle::watchQuietSpells(unsigned quietMs, std::function<void()> began,
                                   std::function<void()> ended) {
    Connection& c = *connection_;
    if (!c.notifier || c.quiet) return;
    // Stored before the listener is added, so that an event finds them in place.
    c.quietBegan = std::move(began);
    c.quietEnded = std::move(ended);
    c.quiet = ext_idle_notifier_v1_get_idle_notification(c.notifier, quietMs, c.seat);
    ext_idle_notification_v1_add_listener(c.quiet, &kQuiet, &c);
    wl_display_flush(c.display);
}

double WaylandIdle::secondsSinceInput() const {
    if (!available()) return -1;
    // Zero covers the first second without input too, and the time before the compositor has sent
    // any event.
    if (!connection_->idle) return 0;
    return std::chrono::duration<double>(Clock::now() - connection_->lastInput).count();
}

}  // namespace pets
