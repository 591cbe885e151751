#pragma once
// The screen edges that docks and panels keep for themselves where the window manager says
// nothing of them: with no _NET_WORKAREA on the root (i3, no window manager at all), the
// _NET_WM_STRUT_PARTIAL (else _NET_WM_STRUT) of the top-level windows and of their children (a
// window manager's frames hold the docks), followed on an X connection of its own as windows
// come and go and their struts change. Where the root has a _NET_WORKAREA, Qt's available
// geometry already leaves the docks out and nothing is kept here. Rectangles are in root
// coordinates (device pixels).
//
// The connection's socket wakes the thread that made the follower (it needs a Qt event loop).

#include <xcb/xcb.h>

#include <QObject>
#include <QRect>
#include <QSize>
#include <cstdint>
#include <memory>
#include <vector>

class QSocketNotifier;

namespace pets {

// A strip along one edge of the root that a dock keeps.
struct Strip {
    enum class Edge { left, right, top, bottom };
    Edge edge;
    QRect rect;
};

// The strips of a root `root` large that a strut keeps: the twelve cardinals of
// _NET_WM_STRUT_PARTIAL (left, right, top, bottom widths, then the start and end of each
// along its edge); a strut of four (_NET_WM_STRUT) spans each edge whole.
std::vector<Strip> stripsOfStrut(const std::vector<std::uint32_t>& strut, QSize root);

// `area` less the strips along its edges: a strip that overlaps it moves the edge it lies
// along inwards to the strip's inner side.
QRect withoutStrips(QRect area, const std::vector<Strip>& strips);

class X11Struts final : public QObject {
  public:
    // Connects to $DISPLAY; without a server nothing is kept.
    X11Struts();
    ~X11Struts() override;

    // The strips kept by docks; empty where the window manager publishes its work area.
    const std::vector<Strip>& strips() const { return strips_; }

  private:
    void readEvents();
    void rescan();
    void readStrutsOf(xcb_window_t window);

    xcb_connection_t* connection_ = nullptr;
    xcb_window_t root_ = 0;
    QSize rootSize_;
    xcb_atom_t workArea_ = XCB_ATOM_NONE;
    xcb_atom_t strutPartial_ = XCB_ATOM_NONE;
    xcb_atom_t strut_ = XCB_ATOM_NONE;
    std::unique_ptr<QSocketNotifier> readable_;
    std::vector<Strip> strips_;
};

}  // namespace pets
