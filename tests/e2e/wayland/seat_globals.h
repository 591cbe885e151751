#pragma once
// What a virtual input device client of the tests needs of its compositor: the connection,
// its first seat and the device manager global of one interface, bound at `version` (1 unless
// asked) after one round trip. WAYLAND_DISPLAY names the compositor.
#include <wayland-client.h>

#include <cstdint>
#include <cstring>

namespace pets::e2e {

struct SeatGlobals {
    wl_display* display = nullptr;  // null: no compositor answered
    wl_seat* seat = nullptr;        // null: the compositor has no seat
    void* manager = nullptr;        // null: the compositor offers no such manager
};

inline SeatGlobals connectToSeat(const wl_interface& managerInterface, std::uint32_t version = 1) {
    struct Binding {
        const wl_interface* manager;
        std::uint32_t version;
        SeatGlobals* globals;
    };
    static const wl_registry_listener listener{
        [](void* data, wl_registry* registry, std::uint32_t name, const char* interface,
           std::uint32_t) {
            auto* binding = static_cast<Binding*>(data);
            SeatGlobals& globals = *binding->globals;
            if (std::strcmp(interface, binding->manager->name) == 0) {
                globals.manager =
                    wl_registry_bind(registry, name, binding->manager, binding->version);
            } else if (!globals.seat && std::strcmp(interface, wl_seat_interface.name) == 0) {
                globals.seat =
                    static_cast<wl_seat*>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
            }
        },
        [](void*, wl_registry*, std::uint32_t) {}};
    SeatGlobals globals;
    globals.display = wl_display_connect(nullptr);
    if (!globals.display) return globals;
    Binding binding{&managerInterface, version, &globals};
    wl_registry* registry = wl_display_get_registry(globals.display);
    wl_registry_add_listener(registry, &listener, &binding);
    wl_display_roundtrip(globals.display);
    wl_registry_destroy(registry);  // nothing more is bound: its events would find no binding
    return globals;
}

}  // namespace pets::e2e
