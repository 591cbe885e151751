// Built once per character: the executable sees exactly the character it selected.
#include <gtest/gtest.h>

#include "character/the_char.h"

namespace pets {

TEST(TheChar, IsTheSelectedCharacterBuiltOnce) {
    EXPECT_EQ(theChar().id, PETS_CHARACTER_ID);
    EXPECT_EQ(&theChar(), &theChar());
}

}  // namespace pets
