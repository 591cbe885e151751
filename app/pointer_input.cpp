/*
 * Tells a drag from a click: the press resets dragMoved_ and records grab_, which later moves and
 * the release rely on.
 */
#include "app/pointer_input.h"

#include <cmath>

namespace pets {

void PointerInput::mouseDown(Vec2 pointer) {
    dragMoved_ = false;
    grab_ = {pet_.x - pointer.x, pet_.y - pointer.y};
}

void PointerInput::mouseDragged(Vec2 pointer, Vec2 delta) {
    // Measured per event, not summed: repeated moves of 0.6 never start a drag.
    if (!dragMoved_ && std::hypot(delta.x, delta.y) < 1) return;
    dragMoved_ = true;
    if (pet_.mode != Mode::drag) {
        pet_.mode = Mode::drag;
        if (onEvent) onEvent("pickup");
    }
    pet_.x = pointer.x + grab_.x;
    pet_.y = pointer.y + grab_.y;
    pet_.vx = delta.x * 60;
}

void PointerInput::mouseUp(int clickCount) {
    if (pet_.mode == Mode::drag) {
        pet_.setIdle();
        if (onEvent) onEvent("drop");
        return;
    }
    // Moved, but the mode is no longer drag: neither drop nor click.
    if (dragMoved_) return;
    if (clickCount < 2) {
        if (onClick) onClick();
    } else if (onDouble) {
        onDouble();
    }
}

void PointerInput::rightMouseDown() {
    if (onMenu) onMenu();
}

}  // namespace pets
