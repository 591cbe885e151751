#pragma once
// Small characters for the core's tests.

#include "character/char.h"

namespace pets::testing {

// A character with only its required fields: standing on the ground (no hover), two poses.
inline Char plainChar() {
    return Char{"plain",
                "Plain",
                "",
                "front",
                "side",
                100,
                1.5,
                0.5,
                0.5,
                0,
                100,
                {},
                {0, 0, 1, 1},
                {0, 0, 1, 1},
                {0, 0, 0},
                {},
                {},
                {{"hop", "Hop"}, {"wiggle", "Wiggle"}},
                5,
                5};
}

}  // namespace pets::testing
