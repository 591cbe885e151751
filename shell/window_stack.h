#pragma once
// The top-level windows of an X screen (the root window's children) in their stacking order,
// as the root's structure events tell it, and whether one of them can be seen. Rectangles are
// in root coordinates (device pixels), borders included.

#include <QRect>
#include <QRegion>
#include <cstdint>
#include <vector>

namespace pets {

class WindowStack {
  public:
    using Id = std::uint32_t;

    // A window new to the stack, unmapped, on top of the others (where the server puts a
    // window made or reparented there). Known already: only its rectangle changes.
    void add(Id id, const QRect& rect);
    void remove(Id id);
    bool contains(Id id) const;
    void setMapped(Id id, bool mapped);
    // Whether the window hides what lies below it: opaque all over its rectangle.
    void setCovers(Id id, bool covers);
    // Whether the window is override-redirect (a menu, a tooltip, a pet), not an application's
    // ordinary window.
    void setOverrideRedirect(Id id, bool overrideRedirect);
    void setRect(Id id, const QRect& rect);
    // Restacked just above `sibling`; 0 (or a sibling not in the stack): at the bottom.
    void placeAbove(Id id, Id sibling);
    void raiseToTop(Id id);

    // Whether `id` is mapped and nothing of it can be seen: no part of its rectangle inside
    // `screens` is left uncovered by the mapped covering windows above it (also when no part
    // of it is inside `screens` at all). False for a window not in the stack.
    bool hidden(Id id, const QRegion& screens) const;
    // Whether a mapped ordinary (not override-redirect) window above `id` overlaps it.
    bool overlappedByOrdinaryWindow(Id id) const;

  private:
    struct Window {
        Id id = 0;
        QRect rect;
        bool mapped = false;
        bool covers = false;
        bool overrideRedirect = false;
    };
    std::vector<Window>::iterator find(Id id);
    std::vector<Window>::const_iterator find(Id id) const;

    std::vector<Window> stack_;  // bottom first
};

}  // namespace pets
