// A pointer for a wlroots compositor whose seat has none: a virtual pointer device driven by
// lines on standard input, each answered with "ok" once the compositor has taken it:
//   move X Y        the pointer to (X, Y) on the output of the size given as arguments
//   press B, release B, click B    button B: left or right
// Usage: pets_virtual_pointer WIDTH HEIGHT (WAYLAND_DISPLAY names the compositor).
#include <linux/input-event-codes.h>

#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>

#include "tests/e2e/wayland/seat_globals.h"
#include "wlr-virtual-pointer-unstable-v1-client-protocol.h"

namespace {

std::uint32_t button(const std::string& name) {
    return name == "right" ? BTN_RIGHT : BTN_LEFT;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s WIDTH HEIGHT\n", argv[0]);
        return 2;
    }
    const auto width = static_cast<std::uint32_t>(std::stoul(argv[1]));
    const auto height = static_cast<std::uint32_t>(std::stoul(argv[2]));
    const pets::e2e::SeatGlobals globals =
        pets::e2e::connectToSeat(zwlr_virtual_pointer_manager_v1_interface);
    if (!globals.display) {
        std::fprintf(stderr, "no Wayland display\n");
        return 1;
    }
    if (!globals.manager) {
        std::fprintf(stderr, "the compositor offers no virtual pointer\n");
        return 1;
    }
    wl_display* display = globals.display;
    zwlr_virtual_pointer_v1* pointer = zwlr_virtual_pointer_manager_v1_create_virtual_pointer(
        static_cast<zwlr_virtual_pointer_manager_v1*>(globals.manager), globals.seat);
    wl_display_roundtrip(display);
    std::puts("ok");
    std::fflush(stdout);

    std::uint32_t time = 0;
    std::string line;
    while (std::getline(std::cin, line)) {
        std::istringstream words(line);
        std::string command;
        words >> command;
        time += 10;
        if (command == "move") {
            std::uint32_t x = 0;
            std::uint32_t y = 0;
            words >> x >> y;
            zwlr_virtual_pointer_v1_motion_absolute(pointer, time, x, y, width, height);
        } else {
            std::string name;
            words >> name;
            if (command != "release")
                zwlr_virtual_pointer_v1_button(pointer, time, button(name),
                                               WL_POINTER_BUTTON_STATE_PRESSED);
            if (command == "click") zwlr_virtual_pointer_v1_frame(pointer);
            if (command != "press")
                zwlr_virtual_pointer_v1_button(pointer, time + 1, button(name),
                                               WL_POINTER_BUTTON_STATE_RELEASED);
        }
        zwlr_virtual_pointer_v1_frame(pointer);
        if (wl_display_roundtrip(display) < 0) return 1;
        std::puts("ok");
        std::fflush(stdout);
    }
    zwlr_virtual_pointer_v1_destroy(pointer);
    wl_display_disconnect(display);
    return 0;
}
