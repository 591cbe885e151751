#include "shell/x11_window_sight.h"

#include <xcb/shape.h>
#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QScreen>
#include <QSocketNotifier>
#include <cstdlib>

#include "shell/xcb_tools.h"

namespace pets {

namespace {

// A window's rectangle with its border, as the server gives it.
QRect outerRect(int x, int y, int width, int height, int border) {
    return {x, y, width + 2 * border, height + 2 * border};
}

// Where a screen lies on the X screen, in device pixels: Qt keeps a screen's top-left as the
// window system has it and scales only its size.
QRect nativeGeometry(const QScreen* screen) {
    const QRect g = screen->geometry();
    return {g.topLeft(), g.size() * screen->devicePixelRatio()};
}

}  // namespace

X11WindowSight::X11WindowSight() {
    connection_ = connectToDisplay();
    if (!connection_) return;
    root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
    opacityAtom_ = internAtom(connection_, "_NET_WM_WINDOW_OPACITY");
    const xcb_query_extension_reply_t* shape = xcb_get_extension_data(connection_, &xcb_shape_id);
    if (shape && shape->present) shapeEvent_ = shape->first_event;
    // Events first, then the tree: a change in between comes as an event about a window known.
    const std::uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &events);
    readStack();

    for (QScreen* screen : QGuiApplication::screens())
        followScreen(screen);
    connect(qGuiApp, &QGuiApplication::screenAdded, this, [this](QScreen* screen) {
        followScreen(screen);
        readScreens();
    });
    connect(qGuiApp, &QGuiApplication::screenRemoved, this, [this] { readScreens(); });
    readScreens();

    readable_ = std::make_unique<QSocketNotifier>(xcb_get_file_descriptor(connection_),
                                                  QSocketNotifier::Read);
    connect(readable_.get(), &QSocketNotifier::activated, this, [this] { readEvents(); });
    readEvents();  // any that came while the tree was read
}

X11WindowSight::~X11WindowSight() {
    readable_.reset();
    if (connection_) xcb_disconnect(connection_);
}

void X11WindowSight::watch(std::uintptr_t window) {
    if (!connection_) return;
    watched_ = static_cast<WindowStack::Id>(window);
    findTopLevel();
    readEvents();
}

void X11WindowSight::readStack() {
    const auto tree =
        owned(xcb_query_tree_reply(connection_, xcb_query_tree(connection_, root_), nullptr));
    if (!tree) return;
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    const int count = xcb_query_tree_children_length(tree.get());
    for (int i = 0; i < count; ++i)
        added(children[i]);  // bottom first
}

// A window that became the root's child: on top of the others.
void X11WindowSight::added(WindowStack::Id id) {
    stack_.add(id, QRect());
    if (shapeEvent_ >= 0) xcb_shape_select_input(connection_, id, 1);
    // Its opacity comes and goes as a property (window managers copy it to their frames).
    const std::uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(connection_, id, XCB_CW_EVENT_MASK, &events);
    readWindow(id);
}

// Asks for the window's geometry, whether it is mapped and whether it covers what is below.
void X11WindowSight::readWindow(WindowStack::Id id) {
    xcb_connection_t* c = connection_;
    const xcb_get_geometry_cookie_t geometryAsked = xcb_get_geometry(c, id);
    const xcb_get_window_attributes_cookie_t attributesAsked = xcb_get_window_attributes(c, id);
    const bool shapes = shapeEvent_ >= 0;
    xcb_shape_query_extents_cookie_t extentsAsked{};
    xcb_shape_get_rectangles_cookie_t inputAsked{};
    if (shapes) {
        extentsAsked = xcb_shape_query_extents(c, id);
        inputAsked = xcb_shape_get_rectangles(c, id, XCB_SHAPE_SK_INPUT);
    }
    const xcb_get_property_cookie_t opacityAsked =
        xcb_get_property(c, 0, id, opacityAtom_, XCB_ATOM_CARDINAL, 0, 1);
    const auto geometry = owned(xcb_get_geometry_reply(c, geometryAsked, nullptr));
    const auto attributes = owned(xcb_get_window_attributes_reply(c, attributesAsked, nullptr));
    const auto extents =
        owned(shapes ? xcb_shape_query_extents_reply(c, extentsAsked, nullptr) : nullptr);
    const auto input =
        owned(shapes ? xcb_shape_get_rectangles_reply(c, inputAsked, nullptr) : nullptr);
    const auto opacity = owned(xcb_get_property_reply(c, opacityAsked, nullptr));
    if (!geometry || !attributes) return;  // gone already: its destruction comes as an event
    stack_.setRect(id, outerRect(geometry->x, geometry->y, geometry->width, geometry->height,
                                 geometry->border_width));
    stack_.setMapped(id, attributes->map_state != XCB_MAP_STATE_UNMAPPED);
    stack_.setOverrideRedirect(id, attributes->override_redirect);
    // A translucent window (32 bits a pixel: it has alpha, or an opacity below full, which a
    // compositor blends), a shaped one and one that lets every click through (a compositor's
    // overlay) may show what is below it.
    const bool fullOpacity =
        !opacity || xcb_get_property_value_length(opacity.get()) != 4 ||
        *static_cast<const std::uint32_t*>(xcb_get_property_value(opacity.get())) == 0xffffffff;
    const bool opaque = attributes->_class == XCB_WINDOW_CLASS_INPUT_OUTPUT &&
                        geometry->depth != 32 && fullOpacity &&
                        !(extents && extents->bounding_shaped);
    const bool takesClicks = !input || xcb_shape_get_rectangles_rectangles_length(input.get()) > 0;
    stack_.setCovers(id, opaque && takesClicks);
}

// The root's child that is the window followed or holds it (a window manager's frame).
void X11WindowSight::findTopLevel() {
    const WindowStack::Id before = topLevel_;
    topLevel_ = 0;
    WindowStack::Id window = watched_;
    for (int depth = 0; window != 0 && depth < 16; ++depth) {
        const auto tree =
            owned(xcb_query_tree_reply(connection_, xcb_query_tree(connection_, window), nullptr));
        if (!tree) return;
        if (tree->parent == root_) {
            topLevel_ = window;
            break;
        }
        window = tree->parent;
    }
    if (topLevel_ != 0 && topLevel_ != watched_ && topLevel_ != before && onFramed)
        onFramed(topLevel_);
}

void X11WindowSight::followScreen(QScreen* screen) {
    connect(screen, &QScreen::geometryChanged, this, [this] { readScreens(); });
}

void X11WindowSight::readScreens() {
    screens_ = QRegion();
    for (const QScreen* screen : QGuiApplication::screens())
        screens_ += nativeGeometry(screen);
    update();
}

void X11WindowSight::readEvents() {
    if (!connection_) return;
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
        handle(event);
        std::free(event);
    }
    if (xcb_connection_has_error(connection_)) {
        // The server is gone: the app ends with it; until then nothing is held back.
        readable_->setEnabled(false);
        watched_ = topLevel_ = 0;
    }
    update();
}

void X11WindowSight::handle(const xcb_generic_event_t* event) {
    const int type = event->response_type & 0x7f;
    switch (type) {
        case XCB_CREATE_NOTIFY: {
            const auto* e = reinterpret_cast<const xcb_create_notify_event_t*>(event);
            if (e->parent == root_) added(e->window);
            break;
        }
        case XCB_DESTROY_NOTIFY: {
            const auto* e = reinterpret_cast<const xcb_destroy_notify_event_t*>(event);
            stack_.remove(e->window);
            if (e->window == topLevel_) findTopLevel();
            break;
        }
        case XCB_MAP_NOTIFY:
            readWindow(reinterpret_cast<const xcb_map_notify_event_t*>(event)->window);
            break;
        case XCB_UNMAP_NOTIFY:
            stack_.setMapped(reinterpret_cast<const xcb_unmap_notify_event_t*>(event)->window,
                             false);
            break;
        case XCB_CONFIGURE_NOTIFY: {
            const auto* e = reinterpret_cast<const xcb_configure_notify_event_t*>(event);
            stack_.setRect(e->window, outerRect(e->x, e->y, e->width, e->height, e->border_width));
            stack_.placeAbove(e->window, e->above_sibling);
            break;
        }
        case XCB_CIRCULATE_NOTIFY: {
            const auto* e = reinterpret_cast<const xcb_circulate_notify_event_t*>(event);
            if (e->place == XCB_PLACE_ON_TOP) {
                stack_.raiseToTop(e->window);
            } else {
                stack_.placeAbove(e->window, 0);
            }
            break;
        }
        case XCB_REPARENT_NOTIFY: {
            const auto* e = reinterpret_cast<const xcb_reparent_notify_event_t*>(event);
            if (e->parent == root_) {
                added(e->window);
            } else {
                stack_.remove(e->window);
            }
            if (e->window == watched_ || e->window == topLevel_) findTopLevel();
            break;
        }
        case XCB_PROPERTY_NOTIFY: {
            const auto* e = reinterpret_cast<const xcb_property_notify_event_t*>(event);
            if (e->atom == opacityAtom_ && stack_.contains(e->window)) readWindow(e->window);
            break;
        }
        default:
            if (shapeEvent_ >= 0 && type == shapeEvent_ + XCB_SHAPE_NOTIFY) {
                const auto* e = reinterpret_cast<const xcb_shape_notify_event_t*>(event);
                if (stack_.contains(e->affected_window)) readWindow(e->affected_window);
            }
            break;
    }
}

void X11WindowSight::update() {
    unseen_ = topLevel_ != 0 && stack_.hidden(topLevel_, screens_);
    const bool overlapped = topLevel_ != 0 && stack_.overlappedByOrdinaryWindow(topLevel_);
    if (overlapped && !overlapped_ && onOverlapped) onOverlapped();
    overlapped_ = overlapped;
}

}  // namespace pets
