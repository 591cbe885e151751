// A keyboard for a wlroots compositor whose seat has none: one virtual keyboard device with a
// US keymap, made once at start so that every window opened later finds the seat with its
// keyboard. Driven by lines on standard input, each answered once the compositor has taken
// every key of it: "ok", or "error: ..." for a key the keymap lacks (nothing of that line is
// sent then):
//   type TEXT    presses and releases the key of each character of TEXT (lower-case letters,
//                digits, space and the unshifted punctuation of a US keyboard)
//   key NAME     presses and releases the key of the X keysym NAME (Escape, Return, ...)
// Prints "ok" once the keyboard is on the seat. Usage: pets_virtual_keyboard (WAYLAND_DISPLAY
// names the compositor).
#include <sys/mman.h>
#include <unistd.h>
#include <xkbcommon/xkbcommon.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "tests/e2e/wayland/seat_globals.h"
#include "virtual-keyboard-unstable-v1-client-protocol.h"

namespace {

// The US keymap, and the key that gives each keysym at its first level.
struct Keymap {
    std::string text;
    std::map<xkb_keysym_t, std::uint32_t> evdevKeyOf;
};

std::optional<Keymap> usKeymap() {
    xkb_context* context = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
    if (!context) return std::nullopt;
    const xkb_rule_names names{"evdev", "pc105", "us", "", ""};
    xkb_keymap* keymap = xkb_keymap_new_from_names(context, &names, XKB_KEYMAP_COMPILE_NO_FLAGS);
    if (!keymap) {
        xkb_context_unref(context);
        return std::nullopt;
    }
    Keymap result;
    char* text = xkb_keymap_get_as_string(keymap, XKB_KEYMAP_FORMAT_TEXT_V1);
    result.text = text;
    std::free(text);
    for (xkb_keycode_t code = xkb_keymap_min_keycode(keymap);
         code <= xkb_keymap_max_keycode(keymap); ++code) {
        const xkb_keysym_t* syms = nullptr;
        const int count = xkb_keymap_key_get_syms_by_level(keymap, code, 0, 0, &syms);
        // xkb key codes are evdev codes plus 8; the first key found for a keysym wins.
        if (count == 1 && code >= 8) result.evdevKeyOf.emplace(syms[0], code - 8);
    }
    xkb_keymap_unref(keymap);
    xkb_context_unref(context);
    return result;
}

// A file descriptor holding `text` and its terminating zero, as the keymap request takes it.
int keymapFile(const std::string& text) {
    const int fd = memfd_create("pets-keymap", MFD_CLOEXEC);
    if (fd < 0) return -1;
    const std::size_t size = text.size() + 1;
    if (write(fd, text.c_str(), size) != static_cast<ssize_t>(size)) {
        close(fd);
        return -1;
    }
    return fd;
}

std::uint32_t nowMs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<std::uint32_t>(now.tv_sec * 1000 + now.tv_nsec / 1000000);
}

// The evdev keys of a line's command, or the reason there are none.
struct Keys {
    std::vector<std::uint32_t> codes;
    std::string error;
};

Keys keysOf(const std::string& command, const std::string& argument, const Keymap& keymap) {
    Keys keys;
    std::vector<xkb_keysym_t> syms;
    if (command == "type") {
        for (const char c : argument)
            syms.push_back(xkb_utf32_to_keysym(static_cast<unsigned char>(c)));
    } else if (command == "key") {
        syms.push_back(xkb_keysym_from_name(argument.c_str(), XKB_KEYSYM_NO_FLAGS));
    } else {
        keys.error = "unknown command " + command;
        return keys;
    }
    for (const xkb_keysym_t sym : syms) {
        const auto found = keymap.evdevKeyOf.find(sym);
        if (found == keymap.evdevKeyOf.end()) {
            keys.error = "no key for " + argument;
            return keys;
        }
        keys.codes.push_back(found->second);
    }
    return keys;
}

}  // namespace

int main() {
    const pets::e2e::SeatGlobals globals =
        pets::e2e::connectToSeat(zwp_virtual_keyboard_manager_v1_interface);
    if (!globals.display) {
        std::fprintf(stderr, "no Wayland display\n");
        return 1;
    }
    if (!globals.manager || !globals.seat) {
        std::fprintf(stderr, "the compositor offers no virtual keyboard\n");
        return 1;
    }
    wl_display* display = globals.display;
    const std::optional<Keymap> keymap = usKeymap();
    const int fd = keymap ? keymapFile(keymap->text) : -1;
    if (fd < 0) {
        std::fprintf(stderr, "no US keymap (xkb-data)\n");
        return 1;
    }
    zwp_virtual_keyboard_v1* keyboard = zwp_virtual_keyboard_manager_v1_create_virtual_keyboard(
        static_cast<zwp_virtual_keyboard_manager_v1*>(globals.manager), globals.seat);
    zwp_virtual_keyboard_v1_keymap(keyboard, WL_KEYBOARD_KEYMAP_FORMAT_XKB_V1, fd,
                                   static_cast<std::uint32_t>(keymap->text.size() + 1));
    close(fd);
    if (wl_display_roundtrip(display) < 0) return 1;
    std::puts("ok");
    std::fflush(stdout);

    std::string line;
    while (std::getline(std::cin, line)) {
        std::istringstream words(line);
        std::string command;
        words >> command;
        std::string argument;
        std::getline(words >> std::ws, argument);
        const Keys keys = keysOf(command, argument, *keymap);
        if (!keys.error.empty()) {
            std::printf("error: %s\n", keys.error.c_str());
            std::fflush(stdout);
            continue;
        }
        for (const std::uint32_t code : keys.codes) {
            zwp_virtual_keyboard_v1_key(keyboard, nowMs(), code, WL_KEYBOARD_KEY_STATE_PRESSED);
            zwp_virtual_keyboard_v1_key(keyboard, nowMs(), code, WL_KEYBOARD_KEY_STATE_RELEASED);
        }
        if (wl_display_roundtrip(display) < 0) return 1;
        std::puts("ok");
        std::fflush(stdout);
    }
    zwp_virtual_keyboard_v1_destroy(keyboard);
    wl_display_disconnect(display);
    return 0;
}
