/*
 * Keeps a list of windows, bottom first, that mirrors the server's stacking, and answers from it
 * what lies above a window. The caller feeds it changes through add(), remove(), the setters and
 * the two restacking methods; the questions then only walk from a window towards the end of the
 * list. Changes to an id that was never added are ignored.
 */
#include "shell/window_stack.h"

#include <algorithm>

namespace pets {

std::vector<WindowStack::Window>::iterator WindowStack::find(Id id) {
    return std::find_if(stack_.begin(), stack_.end(), [id](const Window& w) { return w.id == id; });
}

std::vector<WindowStack::Window>::const_iterator WindowStack::find(Id id) const {
    return std::find_if(stack_.begin(), stack_.end(), [id](const Window& w) { return w.id == id; });
}

void WindowStack::add(Id id, const QRect& rect) {
    if (const auto it = find(id); it != stack_.end()) {
        // The place in the stack and the flags stay as they were.
        it->rect = rect;
        return;
    }
    stack_.push_back(Window{id, rect});
}

void WindowStack::remove(Id id) {
    if (const auto it = find(id); it != stack_.end()) stack_.erase(it);
}

bool WindowStack::contains(Id id) const {
    return find(id) != stack_.end();
}

void WindowStack::setMapped(Id id, bool mapped) {
    if (const auto it = find(id); it != stack_.end()) it->mapped = mapped;
}

void WindowStack::setCovers(Id id, bool covers) {
    if (const auto it = find(id); it != stack_.end()) it->covers = covers;
}

void WindowStack::setOverrideRedirect(Id id, bool overrideRedirect) {
    if (const auto it = find(id); it != stack_.end()) it->overrideRedirect = overrideRedirect;
}

void WindowStack::setRect(Id id, const QRect& rect) {
    if (const auto it = find(id); it != stack_.end()) it->rect = rect;
}

void WindowStack::placeAbove(Id id, Id sibling) {
    const auto it = find(id);
    if (it == stack_.end() || id == sibling) return;
    // Copied first, because erasing invalidates the iterator; the sibling is also looked up only
    // afterwards, when positions have shifted. With A, B, C from the bottom, placing A above B
    // gives B, A, C.
    const Window moved = *it;
    stack_.erase(it);
    const auto below = find(sibling);
    stack_.insert(below == stack_.end() ? stack_.begin() : below + 1, moved);
}

void WindowStack::raiseToTop(Id id) {
    const auto it = find(id);
    // Moves the window to the end; those above it each drop one place and keep their order.
    if (it != stack_.end()) std::rotate(it, it + 1, stack_.end());
}

bool WindowStack::hidden(Id id, const QRegion& screens) const {
    const auto it = find(id);
    if (it == stack_.end() || !it->mapped) return false;
    // Starts as the part on the screens and loses each covering rectangle: a 100 by 100 window
    // with its left half covered keeps 50 by 100 and is not hidden. Two windows may also hide it
    // together.
    QRegion seen = screens.intersected(it->rect);
    for (auto above = it + 1; above != stack_.end() && !seen.isEmpty(); ++above) {
        if (above->mapped && above->covers) seen -= above->rect;
    }
    return seen.isEmpty();
}

bool WindowStack::overlappedByOrdinaryWindow(Id id) const {
    const auto it = find(id);
    if (it == stack_.end()) return false;
    // Rectangles alone decide, so a see-through window counts as well.
    return std::any_of(it + 1, stack_.end(), [&](const Window& above) {
        return above.mapped && !above.overrideRedirect && above.rect.intersects(it->rect);
    });
}

}  // namespace pets
