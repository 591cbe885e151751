#pragma once
// Where a pet's message goes: beside the pet it speaks for, never over it, on its screen.

#include "app/geometry.h"
#include "character/char.h"

namespace pets {

// The bottom-left corner (global points, y up) of a w × h message for the pet whose body
// fills `pet`, inside `area` (the usable part of the pet's screen): above the pet, reaching
// from its middle towards the screen's middle; below it when there is no room above; else
// to its side. What fits nowhere is pushed into `area`.
Vec2 placeBeside(const ScreenRect& pet, double w, double h, const ScreenRect& area);

}  // namespace pets
