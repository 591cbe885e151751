#pragma once
// The pet window: borderless, transparent, above normal windows, on every workspace, never
// focused, kWinW × kWinH points (pet/window_geometry.h) times the pet's size.

#include "app/geometry.h"
#include "pet/window_geometry.h"

namespace pets {

class Pet;

class WindowHost {
  public:
    virtual ~WindowHost() = default;
    // Shows the window without activating the app (again, after hide()).
    virtual void show() = 0;
    // Takes the window off the screen until show().
    virtual void hide() = 0;
    // Sizes the window for a pet of size `size` (Pet::size): kWinW × kWinH points times it.
    // Its bottom-left corner stays until the next moveTo().
    virtual void setSize(double size) = 0;
    // Moves the window's bottom-left corner to (x, y), global points, y up; never constrained.
    virtual void moveTo(double x, double y) = 0;
    // Where the window's bottom-left corner really is, global points, y up, as the window
    // system last reported it; where it was asked to be until the first report.
    virtual Vec2 origin() const = 0;
    // Clicks reach the window only inside `box` (window points, y up from the window's
    // bottom-left) and fall through to what lies below everywhere else, wherever the pointer
    // was last seen. A press inside keeps the pointer's events for the window until the
    // release, wherever the pointer goes (so a drag never loses the pet). Cheap when unchanged.
    virtual void setInputBox(const ScreenRect& box) = 0;
    // Asks for one repaint.
    virtual void requestRedraw() = 0;
    // Looking ahead at the pet's state on the next ticks (a copy stepped ahead): begins it,
    // `sinceInput` seconds after the last input the pet heard of.
    virtual void beginLookAhead(double sinceInput) = 0;
    // Whether requestRedraw() `ahead` seconds from now, with the pet then in the state of
    // `pet`, would change the window, the frames this look-ahead found before it counting as
    // drawn: draw a new frame (not when it would look the same as the one before or could not
    // be seen) or send what it holds back until then. Such a frame may be drawn before its
    // time, to be shown at its tick if the pet then is as `pet` is now.
    virtual bool drawsAhead(const Pet& pet, double ahead) = 0;
    // Ends the look-ahead.
    virtual void endLookAhead() = 0;
};

}  // namespace pets
