/*
 * Asks the X server about its window manager, compositor, tray and pointer, and sets hints and
 * input shapes on the pet's windows. All but probeDisplay() work on Qt's own connection and, where
 * there is none, answer false or do nothing. Questions wait for the server's reply. Changes are
 * queued and then flushed, since xcb would otherwise hold them back in its buffer.
 */
#include "shell/x11_display.h"

#include <xcb/shape.h>
#include <xcb/xcb.h>
#include <xcb/xproto.h>

#include <QGuiApplication>
#include <QSize>
#include <algorithm>
#include <string>

#include "shell/xcb_tools.h"

namespace pets::x11 {

namespace {

// Whether some client owns the selection `selection` (a compositing manager its screen's).
bool selectionOwned(xcb_connection_t* c, xcb_atom_t selection) {
    const auto reply =
        owned(xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, selection), nullptr));
    // No reply, as after an error, counts as no owner.
    return reply && reply->owner != XCB_WINDOW_NONE;
}

// The name the window manager gives itself (the _NET_WM_NAME of its _NET_SUPPORTING_WM_CHECK
// window); empty without one.
std::string managerName(xcb_connection_t* c) {
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const auto check = owned(xcb_get_property_reply(
        c,
        xcb_get_property(c, 0, root, internAtom(c, "_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW, 0,
                         1),
        nullptr));
    // A missing property has format 0. Exactly one 32-bit window id is expected, so the value is
    // read only when it is 4 bytes long.
    if (!check || check->format != 32 || xcb_get_property_value_length(check.get()) != 4) return {};
    const xcb_window_t window =
        *static_cast<const xcb_window_t*>(xcb_get_property_value(check.get()));
    const auto name =
        owned(xcb_get_property_reply(c,
                                     xcb_get_property(c, 0, window, internAtom(c, "_NET_WM_NAME"),
                                                      internAtom(c, "UTF8_STRING"), 0, 64),
                                     nullptr));
    // The length 64 in the request counts 32-bit units, so up to 256 bytes of the name arrive.
    // They carry no terminating zero, hence the explicit size.
    if (!name || name->format != 8) return {};
    return {static_cast<const char*>(xcb_get_property_value(name.get())),
            static_cast<std::size_t>(xcb_get_property_value_length(name.get()))};
}

// Whether the window manager keeps every ordinary window inside the work area (GNOME's,
// MATE's and Xfce's), which would lift the pet's ground by the part of its window below its
// feet. They leave a dock where it asks to be.
bool managerKeepsWindowsInWorkArea(xcb_connection_t* c) {
    // The names are compared whole; a manager that reports any other text, or none, counts as one
    // that does not keep windows inside.
    const std::string name = managerName(c);
    for (const char* keeper : {"Metacity", "Mutter", "GNOME Shell", "Marco", "Xfwm4"}) {
        if (name == keeper) return true;
    }
    return false;
}

}  // namespace

DisplayProbe probeDisplay() {
    int screen = 0;
    // Opens a connection of its own, so it does not depend on Qt having one. xcb_connect returns
    // an object even when it fails; the error has to be asked for, and xcb_disconnect is due
    // either way.
    xcb_connection_t* c = xcb_connect(nullptr, &screen);
    DisplayProbe probe;
    probe.reachable = xcb_connection_has_error(c) == 0;
    if (probe.reachable) {
        // The selection carries the screen number: with DISPLAY ":0.1" the screen is 1 and the
        // name "_NET_WM_CM_S1".
        const std::string manager = "_NET_WM_CM_S" + std::to_string(screen);
        probe.compositor = selectionOwned(c, internAtom(c, manager.c_str()));
    }
    xcb_disconnect(c);
    return probe;
}

bool active() {
    return qtConnection() != nullptr;
}

// An X connection while WAYLAND_DISPLAY is set means that the X server is Xwayland.
bool underWayland() {
    return active() && !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

bool pointerOverAnyOf(const std::vector<std::uintptr_t>& windows) {
    xcb_connection_t* c = qtConnection();
    if (!c) return false;
    // Down the stack of windows under the pointer, from the root's child to the innermost.
    xcb_window_t under = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    // Each query gives the child of `under` that holds the pointer, one level further in. A window
    // manager may put its frame around a window, so the wanted one need not be the root's direct
    // child. The search ends after 8 levels, each of which costs a round trip.
    for (int depth = 0; depth < 8; ++depth) {
        const auto reply = owned(xcb_query_pointer_reply(c, xcb_query_pointer(c, under), nullptr));
        if (!reply || reply->child == XCB_WINDOW_NONE) return false;
        under = reply->child;
        if (std::find(windows.begin(), windows.end(), under) != windows.end()) return true;
    }
    return false;
}

// Window managers read these properties when a window is mapped, so they belong on it before it is
// shown; a mapped window's state is changed by messages to the root window instead.
void prepareWindow(std::uintptr_t window) {
    xcb_connection_t* c = qtConnection();
    if (!c) return;
    const auto w = static_cast<xcb_window_t>(window);
    // The value that stands for all desktops in _NET_WM_DESKTOP.
    const std::uint32_t allDesktops = 0xFFFFFFFF;
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, internAtom(c, "_NET_WM_DESKTOP"),
                        XCB_ATOM_CARDINAL, 32, 1, &allDesktops);
    const xcb_atom_t states[] = {
        internAtom(c, "_NET_WM_STATE_STICKY"), internAtom(c, "_NET_WM_STATE_SKIP_TASKBAR"),
        internAtom(c, "_NET_WM_STATE_SKIP_PAGER"), internAtom(c, "_NET_WM_STATE_ABOVE")};
    // Appended, so that states already on the window remain.
    xcb_change_property(c, XCB_PROP_MODE_APPEND, w, internAtom(c, "_NET_WM_STATE"), XCB_ATOM_ATOM,
                        32, 4, states);
    if (managerKeepsWindowsInWorkArea(c)) {
        const xcb_atom_t dock = internAtom(c, "_NET_WM_WINDOW_TYPE_DOCK");
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, internAtom(c, "_NET_WM_WINDOW_TYPE"),
                            XCB_ATOM_ATOM, 32, 1, &dock);
    }
    xcb_flush(c);
}

// Clicks outside `rect` go to whatever lies below the window, while its drawn shape stays the
// same. The rectangle is in the window's own pixels and must fit the protocol's 16-bit fields. An
// empty one lets every click through.
void setInputRegion(std::uintptr_t window, const QRect& rect) {
    xcb_connection_t* c = qtConnection();
    if (!c) return;
    const xcb_rectangle_t r{
        static_cast<std::int16_t>(rect.x()), static_cast<std::int16_t>(rect.y()),
        static_cast<std::uint16_t>(rect.width()), static_cast<std::uint16_t>(rect.height())};
    xcb_shape_rectangles(c, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_INPUT, XCB_CLIP_ORDERING_UNSORTED,
                         static_cast<xcb_window_t>(window), 0, 0, 1, &r);
    xcb_flush(c);
}

void passInputShapeToFrame(std::uintptr_t window, std::uintptr_t frame) {
    xcb_connection_t* c = qtConnection();
    if (!c) return;
    const auto size = [c](xcb_window_t w) {
        const auto g = owned(xcb_get_geometry_reply(c, xcb_get_geometry(c, w), nullptr));
        return g ? QSize(g->width, g->height) : QSize();
    };
    const auto w = static_cast<xcb_window_t>(window);
    const auto f = static_cast<xcb_window_t>(frame);
    const QSize frameSize = size(f);
    // The shape is copied at offset 0, 0, which fits only a frame exactly as large as the window.
    // On a larger frame, with a title bar for example, it would be out of place and cut off the
    // decorations. A failed geometry request gives an empty size and also ends here.
    if (frameSize.isEmpty() || frameSize != size(w)) return;
    xcb_shape_combine(c, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_INPUT, XCB_SHAPE_SK_INPUT, f, 0, 0, w);
    xcb_flush(c);
}

bool managerKeepsAboveOnEveryWorkspace() {
    xcb_connection_t* c = qtConnection();
    if (!c) return false;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const xcb_get_property_cookie_t cookie =
        xcb_get_property(c, 0, root, internAtom(c, "_NET_SUPPORTED"), XCB_ATOM_ATOM, 0, 4096);
    const auto reply = owned(xcb_get_property_reply(c, cookie, nullptr));
    if (!reply || reply->format != 32) return false;
    const auto* supported = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    // The length is in bytes and an atom takes 4: 240 bytes are 60 atoms. `supported` points into
    // the reply, which therefore has to live until the last look-up.
    const int count = xcb_get_property_value_length(reply.get()) / 4;
    const auto has = [&](const char* name) {
        const xcb_atom_t wanted = internAtom(c, name);
        return std::find(supported, supported + count, wanted) != supported + count;
    };
    // All three are needed: one to stay above other windows, and the other two for being on every
    // workspace.
    return has("_NET_WM_STATE_ABOVE") && has("_NET_WM_STATE_STICKY") && has("_NET_WM_DESKTOP");
}

bool hasCompositor() {
    xcb_connection_t* c = qtConnection();
    if (!c) return false;
    // Looked up once and kept, as an atom does not change while the server runs. The check above
    // comes first, so nothing is stored without a connection.
    static const xcb_atom_t manager = internAtom(c, "_NET_WM_CM_S0");
    return selectionOwned(c, manager);
}

bool hasXEmbedTray() {
    xcb_connection_t* c = qtConnection();
    if (!c) return false;
    static const xcb_atom_t tray = internAtom(c, "_NET_SYSTEM_TRAY_S0");
    // A tray announces itself by owning this selection, so an owner means that icons can be
    // docked.
    return selectionOwned(c, tray);
}

}  // namespace pets::x11
