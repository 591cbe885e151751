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
        ArtStore store(std::string("."));
        const QImage frame =
            paintFrame([&](Canvas& g) { Painter::pillow(g, store, c, bed, kPetCx, kGroundY); });
        const QColor middle = colorAt(frame, kPetCx - 30, kGroundY + 15);
        EXPECT_NEAR(middle.alpha(), 255 * opacity, 2) << bed;
        EXPECT_TRUE(near(QColor(middle.rgb()), rgb(c.pillow), 3)) << bed;
    }
}

// At full strength the bed is drawn from a picture the store keeps: the same as drawn just
// short of it, at every ratio and place, and again when the store already holds it.
TEST(BedTest, AtFullStrengthTheBedIsItsPicture) {
    const Char c = plainChar();
    for (const double ratio : {1.0, 2.0}) {
        ArtStore store(std::string("."));
        for (const double cx : {kPetCx, kPetCx + 10.3}) {
            const auto bed = [&](double amount) {
                return paintFrame(
                    [&](Canvas& g) {
                        Painter::pillow(g, store, c, amount, cx, kGroundY);
                        Painter::blanket(g, store, c, amount, cx, kGroundY);
                    },
                    ratio);
            };
            const QImage drawn = bed(0.6666);
            const QImage kept = bed(1);
            EXPECT_FALSE(blank(kept)) << ratio << " at " << cx;
            EXPECT_EQ(firstDifference(kept, drawn, 2), std::nullopt) << ratio << " at " << cx;
            EXPECT_EQ(bed(1), kept) << ratio << " at " << cx;
        }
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
        const QRectF ink = inkBoxInPoints(frame, static_cast<int>(128 * typing));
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
    const QRectF pressed = inkBoxInPoints(only(frame, QRectF(0, 0, kPetCx + 10, kWinH)), 128);
    const QRectF hovering = inkBoxInPoints(only(frame, QRectF(kPetCx + 10, 0, kWinW, kWinH)), 128);
    // Pressed: 2.5 below the rest line 0.1 h up; idle: 0.035 h above it.
    EXPECT_NEAR(hovering.y() - pressed.y(), 2.5 + 3.5, 1);
    EXPECT_NEAR(pressed.center().x(), kPetCx + 10 - 15, 1);
}

}  // namespace
}  // namespace pets::testing
