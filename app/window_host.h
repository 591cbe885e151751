#pragma once
// The pet window: borderless, transparent, above normal windows, on every workspace, never
// focused, kWinW × kWinH points (pet/window_geometry.h).

#include "pet/window_geometry.h"

namespace pets {

class WindowHost {
  public:
    virtual ~WindowHost() = default;
    // Shows the window without activating the app.
    virtual void show() = 0;
    // Moves the window's bottom-left corner to (x, y), global points, y up; never constrained.
    virtual void moveTo(double x, double y) = 0;
    // True: pointer events fall through to what lies below. Cheap when unchanged.
    virtual void setClickThrough(bool through) = 0;
    // Asks for one repaint.
    virtual void requestRedraw() = 0;
};

}  // namespace pets
