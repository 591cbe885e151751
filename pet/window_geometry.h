#pragma once
// The pet window's geometry in points, shared by the controller, the renderer and the window:
// its size, and where the pet stands in it (its anchor line and ground line, measured from the
// window's left and bottom edges).

namespace pets {

inline constexpr int kWinW = 340;
inline constexpr int kWinH = 380;
inline constexpr double kPetCx = kWinW / 2.0;  // the pet's anchor line
inline constexpr double kGroundY = 22;         // the pet's ground line

}  // namespace pets
