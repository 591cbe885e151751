/*
 * Makes 糯糯 the character of an executable that links this definition.
 */
#include "character/builtin_chars.h"
#include "character/the_char.h"

namespace pets {

const Char& theChar() {
    static const Char c = nuonuoChar();
    return c;
}

}  // namespace pets
