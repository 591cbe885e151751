#pragma once
// The build's one built-in character. Each executable links exactly one definition of
// theChar() (see cmake/character_select.cmake); the other character is not compiled in.

#include "character/char.h"

namespace pets {

// Built on first call (thread-safe), the same value afterwards.
const Char& theChar();

}  // namespace pets
