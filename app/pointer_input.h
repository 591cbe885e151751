#pragma once
// The pet view's gestures: a press and release is a click (or, by the platform's click
// count, a double click), a press and a move of at least one point is a drag that carries
// the pet, a secondary press asks for the context menu. What the gestures do is up to the
// callbacks. Positions are global points, y up.

#include <functional>
#include <string>

#include "character/char.h"
#include "pet/pet.h"

namespace pets {

class PointerInput {
  public:
    explicit PointerInput(Pet& pet) : pet_(pet) {}

    std::function<void()> onMenu;
    std::function<void()> onClick;
    std::function<void()> onDouble;
    // The pet was picked up ("pickup") or dropped ("drop").
    std::function<void(const std::string&)> onEvent;

    void mouseDown(Vec2 pointer);
    // delta: the pointer's movement since the previous event, points (x right, y up).
    void mouseDragged(Vec2 pointer, Vec2 delta);
    // clickCount: 1 for a single click, 2 and more for the later releases of a multi-click.
    void mouseUp(int clickCount);
    void rightMouseDown();

    bool dragMoved() const { return dragMoved_; }

  private:
    Pet& pet_;
    bool dragMoved_ = false;
    Vec2 grab_{0, 0};  // pet ground point minus pointer at press time
};

}  // namespace pets
