// A pointer and a keyboard for KWin, through its fake input interface, driven by lines on
// standard input, each answered with "ok" once KWin has taken it:
//   move X Y        the pointer to (X, Y), logical points
//   click B         a press and release of button B: left or right
//   type TEXT       a press and release of the key of each lower-case letter of TEXT
//   escape          a press and release of Escape
// WAYLAND_DISPLAY names KWin.
#include <linux/input-event-codes.h>

#include <array>
#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>

#include "fake-input-client-protocol.h"
#include "tests/e2e/wayland/seat_globals.h"

namespace {

constexpr std::uint32_t kPressed = 1;
constexpr std::uint32_t kReleased = 0;

// The evdev codes of a … z.
constexpr std::array<std::uint32_t, 26> kLetterKeys = {
    KEY_A, KEY_B, KEY_C, KEY_D, KEY_E, KEY_F, KEY_G, KEY_H, KEY_I, KEY_J, KEY_K, KEY_L, KEY_M,
    KEY_N, KEY_O, KEY_P, KEY_Q, KEY_R, KEY_S, KEY_T, KEY_U, KEY_V, KEY_W, KEY_X, KEY_Y, KEY_Z};

}  // namespace

int main() {
    const pets::e2e::SeatGlobals globals =
        pets::e2e::connectToSeat(org_kde_kwin_fake_input_interface, 4);
    if (!globals.display || !globals.manager) {
        std::fprintf(stderr, "no KWin with fake input here\n");
        return 1;
    }
    wl_display* display = globals.display;
    auto* input = static_cast<org_kde_kwin_fake_input*>(globals.manager);
    org_kde_kwin_fake_input_authenticate(input, "pets e2e", "the tests' hands");
    wl_display_roundtrip(display);
    std::puts("ok");
    std::fflush(stdout);

    std::string line;
    while (std::getline(std::cin, line)) {
        std::istringstream words(line);
        std::string command;
        words >> command;
        if (command == "move") {
            double x = 0;
            double y = 0;
            words >> x >> y;
            org_kde_kwin_fake_input_pointer_motion_absolute(input, wl_fixed_from_double(x),
                                                            wl_fixed_from_double(y));
        } else if (command == "click") {
            std::string name;
            words >> name;
            const std::uint32_t button = name == "right" ? BTN_RIGHT : BTN_LEFT;
            org_kde_kwin_fake_input_button(input, button, kPressed);
            org_kde_kwin_fake_input_button(input, button, kReleased);
        } else if (command == "type") {
            std::string text;
            words >> text;
            for (const char c : text) {
                if (c < 'a' || c > 'z') continue;
                const std::uint32_t key = kLetterKeys[static_cast<std::size_t>(c - 'a')];
                org_kde_kwin_fake_input_keyboard_key(input, key, kPressed);
                org_kde_kwin_fake_input_keyboard_key(input, key, kReleased);
            }
        } else if (command == "escape") {
            org_kde_kwin_fake_input_keyboard_key(input, KEY_ESC, kPressed);
            org_kde_kwin_fake_input_keyboard_key(input, KEY_ESC, kReleased);
        }
        if (wl_display_roundtrip(display) < 0) return 1;
        std::puts("ok");
        std::fflush(stdout);
    }
    wl_display_disconnect(display);
    return 0;
}
