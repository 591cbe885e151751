// The bed and the typing scene, drawn alone for a 100-point character without artwork.
#include <gtest/gtest.h>

#include "render/bed.h"
#include "render/color.h"
#include "render/keyboard.h"
#include "tests/render/render_fixture.h"

namespace pets::testing {
namespace {

TEST(BedTest, ThePillowFadesInOverTwoThirdsOfTheBedAndItsSeamIsOnlyStroked) {
    const Char c = plainChar();
    for (const auto& [bed, opacity] :
         {std::pair{0.2, 0.3}, std::pair{0.6, 0.9}, std::pair{0.7, 1.0}}) {
        const QImage frame =
            paintFrame([&](Canvas& g) { Painter::pillow(g, c, bed, kPetCx, kGroundY); });
        const QColor middle = colorAt(frame, kPetCx - 30, kGroundY + 15);
        EXPECT_NEAR(middle.alpha(), 255 * opacity, 2) << bed;
        EXPECT_TRUE(near(QColor(middle.rgb()), rgb(c.pillow), 3)) << bed;
    }
}

TEST(KeyboardTest, TheKeyboardRisesIntoPlaceAsTypingFadesIn) {
    const Char c = plainChar();
    for (const auto& [typing, base] :
         {std::pair{1.0, kGroundY - 2}, std::pair{0.1, kGroundY - 7.4}}) {
        Pet pet = makePet(c);
        pet.typingA = typing;
        ArtStore store(std::string("."));
        const QImage frame =
            paintFrame([&](Canvas& g) { Painter::keyboard(g, store, c, pet, kPetCx, kGroundY); });
        const QRectF ink = inkBounds(frame, static_cast<int>(128 * typing));
        EXPECT_NEAR(ink.y(), base, 1) << typing;
        EXPECT_NEAR(alphaAt(frame, kPetCx - 15, base + 1), 255 * typing, 2) << typing;  // the base
    }
}

TEST(KeyboardTest, AKeyCapTurnsToTheHeartColourPastAThirdOfAPress) {
    const Char c = plainChar();
    for (const auto& [press, color] :
         {std::pair{0.3, rgba(0.95, 0.96, 0.98)}, std::pair{0.31, rgb(c.heart)}}) {
        Pet pet = makePet(c);
        pet.typingA = 1;
        pet.pawPress = {press, 0.0};
        ArtStore store(std::string("."));
        const QImage frame =
            paintFrame([&](Canvas& g) { Painter::keyboard(g, store, c, pet, kPetCx, kGroundY); });
        // Without two front legs the keys stand at ±0.15 h, 0.17 h wide.
        EXPECT_TRUE(near(colorAt(frame, kPetCx - 15, kGroundY + 5), color, 3)) << press;
    }
}

TEST(KeyboardTest, PawsPressDownAndFollowTheBody) {
    const Char c = plainChar();
    Pet pet = makePet(c);
    pet.typingA = 1;
    pet.pawPress = {1, 0};
    Motion m;
    m.dx = 10;
    ArtStore store(std::string("."));
    const QImage frame =
        paintFrame([&](Canvas& g) { Painter::paws(g, store, c, pet, m, kPetCx, kGroundY); });
    const QRectF pressed = inkBounds(only(frame, QRectF(0, 0, kPetCx + 10, kWinH)), 128);
    const QRectF hovering = inkBounds(only(frame, QRectF(kPetCx + 10, 0, kWinW, kWinH)), 128);
    // Pressed: 2.5 below the rest line 0.1 h up; idle: 0.035 h above it.
    EXPECT_NEAR(hovering.y() - pressed.y(), 2.5 + 3.5, 1);
    EXPECT_NEAR(pressed.center().x(), kPetCx + 10 - 15, 1);
}

}  // namespace
}  // namespace pets::testing
