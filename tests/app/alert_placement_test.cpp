// Where a pet's message goes on its screen.
#include <gtest/gtest.h>

#include "app/alert_placement.h"

namespace pets {
namespace {

// Runs placeBeside over a table: each row gives a pet's rectangle, a message's width and height
// and the origin expected within kArea, and one loop compares both coordinates, naming the row
// that fails.
struct Placement {
    const char* what;
    ScreenRect pet;
    double w, h;
    Vec2 expected;
};

// The usable area of a 1440 × 900 screen with a 30-point panel at the bottom.
const ScreenRect kArea = ScreenRect::of(0, 30, 1440, 870);

TEST(AlertPlacement, BesideThePetNeverOverItAndOnItsScreen) {
    const Placement cases[] = {
        {"home at the bottom-right: above, reaching left from its middle",
         ScreenRect::of(1045, 30, 170, 184),
         450,
         250,
         {680, 222}},
        {"a second pet nearer the corner: its own message, further right and higher",
         ScreenRect::of(1225, 30, 190, 214),
         450,
         250,
         {870, 252}},
        {"in the left half: above, reaching right",
         ScreenRect::of(100, 30, 170, 184),
         450,
         250,
         {185, 222}},
        {"under the top edge: below it", ScreenRect::of(600, 700, 170, 184), 450, 250, {685, 442}},
        {"too tall for above or below: to its side",
         ScreenRect::of(600, 300, 170, 184),
         450,
         500,
         {778, 300}},
        {"fits nowhere: pushed onto the screen",
         ScreenRect::of(1300, 500, 170, 184),
         1200,
         860,
         {92, 40}},
    };
    for (const Placement& p : cases) {
        const Vec2 origin = placeBeside(p.pet, p.w, p.h, kArea);
        EXPECT_DOUBLE_EQ(origin.x, p.expected.x) << p.what;
        EXPECT_DOUBLE_EQ(origin.y, p.expected.y) << p.what;
    }
}

}  // namespace
}  // namespace pets
