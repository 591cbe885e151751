/*
 * Turns the struts that windows publish into rectangles along the root's edges, and trims an area
 * by them. The constructor selects the root's events, scans the windows once and then lets the
 * socket's notifier drive readEvents(). Events carry no strut data into strips_: they only mark
 * that something changed, and rescan() then rebuilds the whole list from the server.
 * stripsOfStrut() and withoutStrips() keep no state and need no connection. Without a connection
 * the list stays empty.
 */
#include "shell/x11_struts.h"

#include <QSocketNotifier>
#include <algorithm>
#include <cstdlib>
#include <utility>

#include "shell/xcb_tools.h"

namespace pets {

namespace {

// The CARDINAL values of a window's property; empty when it has none.
std::vector<std::uint32_t> cardinals(xcb_connection_t* c, xcb_window_t window, xcb_atom_t name) {
    // Asks for at most 16 values, enough for a strut's 12. A missing property has format 0 and so
    // counts as empty. The value's length is in bytes: 48 / 4 gives 12 values.
    const auto reply = owned(xcb_get_property_reply(
        c, xcb_get_property(c, 0, window, name, XCB_ATOM_CARDINAL, 0, 16), nullptr));
    if (!reply || reply->format != 32) return {};
    const auto* values = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    return {values, values + xcb_get_property_value_length(reply.get()) / 4};
}

std::vector<xcb_window_t> childrenOf(xcb_connection_t* c, xcb_window_t window) {
    const auto tree = owned(xcb_query_tree_reply(c, xcb_query_tree(c, window), nullptr));
    if (!tree) return {};
    const xcb_window_t* first = xcb_query_tree_children(tree.get());
    return {first, first + xcb_query_tree_children_length(tree.get())};
}

// The stretch [start, end] along an edge of `length`; the whole edge where it is not given.
std::pair<int, int> along(const std::vector<std::uint32_t>& strut, std::size_t at, int length) {
    // The size is tested first, as a strut of four has no values at `at`. A stretch that ends
    // before it starts also falls back to the whole edge.
    if (strut.size() < 12 || strut[at + 1] < strut[at]) return {0, length - 1};
    // Start and end both 0 count as not given, not as a stretch one pixel long.
    if (strut[at] == 0 && strut[at + 1] == 0) return {0, length - 1};
    return {static_cast<int>(strut[at]), static_cast<int>(strut[at + 1])};
}

}  // namespace

std::vector<Strip> stripsOfStrut(const std::vector<std::uint32_t>& strut, QSize root) {
    std::vector<Strip> strips;
    if (strut.size() != 4 && strut.size() != 12) return strips;
    const int w = root.width();
    const int h = root.height();
    // The first two widths are capped at the root's width, the other two at its height: a left
    // strut of 5000 on a root 1920 wide gives 1920.
    const auto width = [&](std::size_t i) { return std::min<int>(strut[i], i < 2 ? w : h); };
    if (width(0) > 0) {
        const auto [y0, y1] = along(strut, 4, h);
        strips.push_back({Strip::Edge::left, QRect(0, y0, width(0), y1 - y0 + 1)});
    }
    if (width(1) > 0) {
        const auto [y0, y1] = along(strut, 6, h);
        strips.push_back({Strip::Edge::right, QRect(w - width(1), y0, width(1), y1 - y0 + 1)});
    }
    if (width(2) > 0) {
        const auto [x0, x1] = along(strut, 8, w);
        strips.push_back({Strip::Edge::top, QRect(x0, 0, x1 - x0 + 1, width(2))});
    }
    // On a root 1080 high, a bottom strut of 40 starts at y 1040 and covers rows 1040 to 1079.
    if (width(3) > 0) {
        const auto [x0, x1] = along(strut, 10, w);
        strips.push_back({Strip::Edge::bottom, QRect(x0, h - width(3), x1 - x0 + 1, width(3))});
    }
    return strips;
}

QRect withoutStrips(QRect area, const std::vector<Strip>& strips) {
    QRect left = area;
    for (const Strip& strip : strips) {
        // Tested against what is left so far, not the whole area. A dock on another monitor
        // changes nothing: a left strip over x 0 to 49 does not meet an area that starts at 1920.
        if (!strip.rect.intersects(left)) continue;
        switch (strip.edge) {
            case Strip::Edge::left:
                left.setLeft(std::max(left.left(), strip.rect.right() + 1));
                break;
            case Strip::Edge::right:
                left.setRight(std::min(left.right(), strip.rect.left() - 1));
                break;
            case Strip::Edge::top:
                // QRect's bottom() is the last row inside: a strip 30 high at the top ends at row
                // 29, so the area starts at 30. The max keeps an edge from moving back outwards.
                left.setTop(std::max(left.top(), strip.rect.bottom() + 1));
                break;
            case Strip::Edge::bottom:
                left.setBottom(std::min(left.bottom(), strip.rect.top() - 1));
                break;
        }
    }
    return left.isValid() ? left : area;  // docks over all of it leave it as it is
}

X11Struts::X11Struts() {
    connection_ = connectToDisplay();
    if (!connection_) return;
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
    root_ = screen->root;
    rootSize_ = QSize(screen->width_in_pixels, screen->height_in_pixels);
    workArea_ = internAtom(connection_, "_NET_WORKAREA");
    strutPartial_ = internAtom(connection_, "_NET_WM_STRUT_PARTIAL");
    strut_ = internAtom(connection_, "_NET_WM_STRUT");
    // Events first, then the windows: a change in between comes as an event.
    const std::uint32_t events = XCB_EVENT_MASK_STRUCTURE_NOTIFY |
                                 XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY |
                                 XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &events);
    rescan();
    // Must exist before readEvents() runs, which switches it off when the connection has failed.
    readable_ = std::make_unique<QSocketNotifier>(xcb_get_file_descriptor(connection_),
                                                  QSocketNotifier::Read);
    connect(readable_.get(), &QSocketNotifier::activated, this, [this] { readEvents(); });
    // Waiting for the scan's replies may have moved events from the socket into xcb's own queue,
    // where the notifier cannot see them.
    readEvents();
}

X11Struts::~X11Struts() {
    // The notifier goes first, since disconnecting closes the socket it watches.
    readable_.reset();
    if (connection_) xcb_disconnect(connection_);
}

void X11Struts::readEvents() {
    // A burst of events costs one rescan after the queue is empty, not one for each event.
    bool changed = false;
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
        // The top bit only marks events sent by another client. Errors arrive here as type 0, such
        // as one for a window that went away before its request, and fall through to the default.
        switch (event->response_type & 0x7f) {
            case XCB_CREATE_NOTIFY:
            case XCB_DESTROY_NOTIFY:
            case XCB_MAP_NOTIFY:
            case XCB_UNMAP_NOTIFY:
            case XCB_REPARENT_NOTIFY:
                changed = true;
                break;
            case XCB_CONFIGURE_NOTIFY: {
                // The root resized (a screen added or changed); other windows' moves keep
                // their struts.
                const auto* e = reinterpret_cast<const xcb_configure_notify_event_t*>(event);
                if (e->window == root_) {
                    // Right and bottom strips are measured from this size, so it must be set
                    // before the rescan.
                    rootSize_ = QSize(e->width, e->height);
                    changed = true;
                }
                break;
            }
            case XCB_PROPERTY_NOTIFY: {
                const xcb_atom_t name =
                    reinterpret_cast<const xcb_property_notify_event_t*>(event)->atom;
                changed = changed || name == workArea_ || name == strutPartial_ || name == strut_;
                break;
            }
            default:
                break;
        }
        std::free(event);
    }
    if (xcb_connection_has_error(connection_)) {
        // A closed socket stays readable and would wake the notifier without end.
        readable_->setEnabled(false);  // the server is gone: the app ends with it
        strips_.clear();
        return;
    }
    if (changed) rescan();
}

void X11Struts::rescan() {
    strips_.clear();
    // Only whether the root has the property counts, not its values. The list is already cleared,
    // so strips from before a window manager set it are gone.
    if (!cardinals(connection_, root_, workArea_).empty()) return;
    for (const xcb_window_t top : childrenOf(connection_, root_)) {
        const auto attributes = owned(xcb_get_window_attributes_reply(
            connection_, xcb_get_window_attributes(connection_, top), nullptr));
        // No attributes means that the window went away after the tree was read. Children of a
        // top-level that is not viewable are skipped with it.
        if (!attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE) continue;
        readStrutsOf(top);
        for (const xcb_window_t inside : childrenOf(connection_, top))
            readStrutsOf(inside);
    }
}

// The strips of one window's strut; its strut is followed from then on.
void X11Struts::readStrutsOf(xcb_window_t window) {
    std::vector<std::uint32_t> strut = cardinals(connection_, window, strutPartial_);
    // A partial strut of any length but 12 is ignored in favour of the plain one.
    if (strut.size() != 12) strut = cardinals(connection_, window, strut_);
    if (strut.size() != 12 && strut.size() != 4) return;
    const std::uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(connection_, window, XCB_CW_EVENT_MASK, &events);
    for (const Strip& strip : stripsOfStrut(strut, rootSize_))
        strips_.push_back(strip);
}

}  // namespace pets
