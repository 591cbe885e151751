#pragma once
// The two built-in characters, 糯糯 ("nuonuo") and 朵朵 ("duoduo"), each partner of the other.
// A pet executable reaches one of them through theChar(); tests may build both.

#include "character/char.h"

namespace pets {

Char nuonuoChar();
Char duoduoChar();

}  // namespace pets
