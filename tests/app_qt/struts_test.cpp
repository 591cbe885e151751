// The strips docks keep along the screen's edges, and a screen's area without them.
#include <gtest/gtest.h>

#include <vector>

#include "shell/x11_struts.h"

namespace pets {
namespace {

// Checks how the numbers of a dock's strut become strips along the edges of the root window, and
// how a screen's rectangle shrinks by them. The second test feeds the strips of stripsOfStrut to
// withoutStrips, so it rests on the reading of the numbers that the first one pins down.
const QSize kRoot(2560, 800);  // two screens side by side: 1280 × 800 each

TEST(Struts, EachEdgeOfAStrutKeepsItsStretch) {
    struct Case {
        const char* what;
        // Widths at the left, right, top and bottom, then optionally a start and an end along the
        // edge for each, in the same order. Ends are inclusive: 0 to 1279 is a strip 1280 wide, at
        // y 800 - 30 = 770.
        std::vector<std::uint32_t> strut;
        std::vector<QRect> strips;  // in the order left, right, top, bottom
    };
    const Case cases[] = {
        {"a bar along the bottom of the left screen",
         {0, 0, 0, 30, 0, 0, 0, 0, 0, 0, 0, 1279},
         {QRect(0, 770, 1280, 30)}},
        {"a panel on the right edge, half its height",
         {0, 40, 0, 0, 0, 0, 0, 399, 0, 0, 0, 0},
         {QRect(2520, 0, 40, 400)}},
        {"the old form: whole edges",
         {20, 0, 25, 0},
         {QRect(0, 0, 20, 800), QRect(0, 0, 2560, 25)}},
        {"a partial strut without its stretch: the whole edge",
         {0, 0, 0, 30, 0, 0, 0, 0, 0, 0, 0, 0},
         {QRect(0, 770, 2560, 30)}},
        {"neither form", {0, 0, 30}, {}},
    };
    for (const Case& c : cases) {
        std::vector<QRect> rects;
        for (const Strip& strip : stripsOfStrut(c.strut, kRoot))
            rects.push_back(strip.rect);
        EXPECT_EQ(rects, c.strips) << c.what;
    }
}

TEST(Struts, AScreenLosesTheStripsAlongItsEdgesOnly) {
    const QRect left(0, 0, 1280, 800);
    const QRect right(1280, 0, 1280, 800);
    const std::vector<Strip> bar = stripsOfStrut({0, 0, 0, 30, 0, 0, 0, 0, 0, 0, 0, 1279}, kRoot);
    EXPECT_EQ(withoutStrips(left, bar), QRect(0, 0, 1280, 770));
    EXPECT_EQ(withoutStrips(right, bar), right) << "the bar is not on it";

    const std::vector<Strip> around = stripsOfStrut({20, 40, 25, 30}, kRoot);
    // 1280 - 20 wide and 800 - 25 - 30 = 745 high; the right strip starts at x 2520, beyond this
    // screen.
    EXPECT_EQ(withoutStrips(left, around), QRect(20, 25, 1260, 745));
    EXPECT_EQ(withoutStrips(right, around), QRect(1280, 25, 1240, 745));

    const std::vector<Strip> all = stripsOfStrut({0, 0, 0, 800}, kRoot);
    EXPECT_EQ(withoutStrips(left, all), left) << "a dock over all of it leaves it as it is";
}

}  // namespace
}  // namespace pets
