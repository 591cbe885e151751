/*
 * Sends window hints and input shapes over an Xlib connection of its own. The calls that share it
 * check display() for null first, and then do nothing or answer false; canConnect() opens and
 * closes a separate connection.
 */
#include "app/x11_display.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/shape.h>

#include <memory>

namespace pets::x11 {

namespace {

// The process's own connection for these few calls; opened on first use, kept for the
// life of the process.
Display* display() {
    // A failed open is kept too: the static is initialised once, so null stays null.
    static Display* const connection = XOpenDisplay(nullptr);
    return connection;
}

// Needs an open connection, so callers check display() first.
Atom atom(const char* name) {
    return XInternAtom(display(), name, False);
}

}  // namespace

bool canConnect() {
    Display* probe = XOpenDisplay(nullptr);
    if (!probe) return false;
    XCloseDisplay(probe);
    return true;
}

void prepareWindow(std::uintptr_t window) {
    Display* d = display();
    if (!d) return;
    const Window w = static_cast<Window>(window);
    // Xlib takes format 32 data as C longs, even where those are 64 bits wide.
    const unsigned long allDesktops = 0xFFFFFFFF;
    XChangeProperty(d, w, atom("_NET_WM_DESKTOP"), XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&allDesktops), 1);
    const Atom states[] = {atom("_NET_WM_STATE_STICKY"), atom("_NET_WM_STATE_SKIP_TASKBAR"),
                           atom("_NET_WM_STATE_SKIP_PAGER"), atom("_NET_WM_STATE_ABOVE")};
    // Appending keeps the states already on the window.
    XChangeProperty(d, w, atom("_NET_WM_STATE"), XA_ATOM, 32, PropModeAppend,
                    reinterpret_cast<const unsigned char*>(states), 4);
    // Xlib buffers requests; without the flush these could stay unsent.
    XFlush(d);
}

void setInputPassThrough(std::uintptr_t window, bool through) {
    Display* d = display();
    if (!d) return;
    const Window w = static_cast<Window>(window);
    if (through) {
        XShapeCombineRectangles(d, w, ShapeInput, 0, 0, nullptr, 0, ShapeSet, Unsorted);
    } else {
        // A None mask removes the input shape, whereas the empty rectangle list above sets an
        // empty one.
        XShapeCombineMask(d, w, ShapeInput, 0, 0, None, ShapeSet);
    }
    XFlush(d);
}

bool hasCompositor() {
    Display* d = display();
    if (!d) return false;
    return XGetSelectionOwner(d, atom("_NET_WM_CM_S0")) != None;
}

}  // namespace pets::x11
