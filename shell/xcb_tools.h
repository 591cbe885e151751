#pragma once
// Small pieces every X11 adapter here needs on an xcb connection: replies (and events), which
// the caller frees with free(), owned; atoms by name; Qt's own connection and one of one's own.

#include <xcb/xcb.h>

#include <QGuiApplication>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace pets {

template <typename T>
using XcbReply = std::unique_ptr<T, decltype(&std::free)>;

// `reply` (null allowed), freed when the result goes.
template <typename T>
XcbReply<T> owned(T* reply) {
    return {reply, &std::free};
}

// The atom named `name` (made when it is new); XCB_ATOM_NONE when the server does not answer.
inline xcb_atom_t internAtom(xcb_connection_t* c, const char* name) {
    const auto reply = owned(xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// Qt's connection to the X server; null where Qt does not run on X11 or before the
// application exists.
inline xcb_connection_t* qtConnection() {
    const auto* x11 =
        qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

// A connection of its own to $DISPLAY; null when no server answers there.
inline xcb_connection_t* connectToDisplay() {
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (!xcb_connection_has_error(connection)) return connection;
    xcb_disconnect(connection);
    return nullptr;
}

}  // namespace pets
