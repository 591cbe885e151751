/*
 * Tracks the active window's fullscreen rectangle by listening to X events and asking the server
 * again when one matters. The constructor selects property events on the root, reads the starting
 * state and ties the socket to readEvents(), which sorts the waiting events and calls readActive()
 * or readState(). readActive() moves the event selection to the newly active window and ends in
 * readState(), the one place that writes fullscreen_.
 */
#include "shell/x11_fullscreen.h"

#include <QSocketNotifier>
#include <cstdlib>

#include "shell/xcb_tools.h"

namespace pets {

X11Fullscreen::X11Fullscreen() {
    connection_ = connectToDisplay();
    if (!connection_) return;
    root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
    activeAtom_ = internAtom(connection_, "_NET_ACTIVE_WINDOW");
    stateAtom_ = internAtom(connection_, "_NET_WM_STATE");
    fullscreenAtom_ = internAtom(connection_, "_NET_WM_STATE_FULLSCREEN");
    // Events first, then the state: a change in between comes as an event.
    const std::uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &events);
    readActive();
    readable_ = std::make_unique<QSocketNotifier>(xcb_get_file_descriptor(connection_),
                                                  QSocketNotifier::Read);
    connect(readable_.get(), &QSocketNotifier::activated, this, [this] { readEvents(); });
    // Waiting for the replies above may have moved events from the socket into xcb's own queue,
    // where the notifier does not see them.
    readEvents();
}

X11Fullscreen::~X11Fullscreen() {
    // The notifier goes first, while the descriptor it watches is still open.
    readable_.reset();
    if (connection_) xcb_disconnect(connection_);
}

void X11Fullscreen::readEvents() {
    // A burst of events is reduced to two flags, so that it costs one read of the state however
    // long it was.
    bool active = false;
    bool state = false;
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
        const auto e = owned(event);
        switch (e->response_type & 0x7f) {
            case XCB_PROPERTY_NOTIFY: {
                const auto* p = reinterpret_cast<const xcb_property_notify_event_t*>(e.get());
                if (p->window == root_ && p->atom == activeAtom_) active = true;
                if (p->window == active_ && p->atom == stateAtom_) state = true;
                break;
            }
            // Which window these came from is not checked: a late one from the window active
            // before costs only a needless read.
            case XCB_CONFIGURE_NOTIFY:
            case XCB_UNMAP_NOTIFY:
            case XCB_DESTROY_NOTIFY:
                state = true;
                break;
            default:
                break;
        }
    }
    if (active) {
        readActive();
    } else if (state) {
        readState();
    }
    // With no active window readState() returns before it waits for a reply, so the event mask
    // requests may still be in the output buffer.
    xcb_flush(connection_);
}

void X11Fullscreen::readActive() {
    const auto reply = owned(xcb_get_property_reply(
        connection_, xcb_get_property(connection_, 0, root_, activeAtom_, XCB_ATOM_WINDOW, 0, 1),
        nullptr));
    xcb_window_t now = XCB_WINDOW_NONE;
    // One window id is 4 bytes; a missing or empty property has length 0 and counts as no active
    // window.
    if (reply && xcb_get_property_value_length(reply.get()) == 4)
        now = *static_cast<const xcb_window_t*>(xcb_get_property_value(reply.get()));
    if (now != active_) {
        // The window that was active is of no more interest; one that is gone already
        // answers with an error, which is read and dropped.
        if (active_ != XCB_WINDOW_NONE) {
            const std::uint32_t none = 0;
            xcb_change_window_attributes(connection_, active_, XCB_CW_EVENT_MASK, &none);
        }
        active_ = now;
        if (active_ != XCB_WINDOW_NONE) {
            const std::uint32_t events =
                XCB_EVENT_MASK_PROPERTY_CHANGE | XCB_EVENT_MASK_STRUCTURE_NOTIFY;
            xcb_change_window_attributes(connection_, active_, XCB_CW_EVENT_MASK, &events);
        }
    }
    readState();
}

void X11Fullscreen::readState() {
    // Cleared first, so that each early return below means "not fullscreen".
    fullscreen_.reset();
    if (active_ == XCB_WINDOW_NONE) return;
    xcb_connection_t* c = connection_;
    // All four requests are sent before the first reply is awaited, which makes one round trip of
    // them instead of four.
    const xcb_get_property_cookie_t stateAsked =
        xcb_get_property(c, 0, active_, stateAtom_, XCB_ATOM_ATOM, 0, 64);
    const xcb_get_geometry_cookie_t geometryAsked = xcb_get_geometry(c, active_);
    // The geometry's own x and y are relative to the parent, often the window manager's frame. A
    // window at (0, 0) in a frame at (1920, 0) has its place on the root at (1920, 0), which is
    // what this asks for.
    const xcb_translate_coordinates_cookie_t placeAsked =
        xcb_translate_coordinates(c, active_, root_, 0, 0);
    const xcb_get_window_attributes_cookie_t attributesAsked =
        xcb_get_window_attributes(c, active_);
    const auto state = owned(xcb_get_property_reply(c, stateAsked, nullptr));
    const auto geometry = owned(xcb_get_geometry_reply(c, geometryAsked, nullptr));
    const auto place = owned(xcb_translate_coordinates_reply(c, placeAsked, nullptr));
    const auto attributes = owned(xcb_get_window_attributes_reply(c, attributesAsked, nullptr));
    // Gone already, or not on the screen (minimized): nothing is in front.
    if (!state || !geometry || !place || !attributes ||
        attributes->map_state != XCB_MAP_STATE_VIEWABLE) {
        return;
    }
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(state.get()));
    const int count = xcb_get_property_value_length(state.get()) / 4;
    for (int i = 0; i < count; ++i) {
        if (atoms[i] == fullscreenAtom_) {
            fullscreen_ = QRect(place->dst_x, place->dst_y, geometry->width, geometry->height);
            return;
        }
    }
}

}  // namespace pets
