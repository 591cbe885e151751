// Whether a window of the stack can be seen, as the windows above it and the screens leave it.
#include <gtest/gtest.h>

#include <functional>

#include "shell/window_stack.h"

namespace pets {
namespace {

// Builds small stacks of windows and checks two answers about the pet: whether it is hidden, given
// the region the screens cover, and whether an ordinary window above overlaps it. A table row
// starts from a fresh withPet(), lets its arrange function add, move or restack windows, then
// compares one answer. The order of calls matters, since a window added later lands above those
// already there.
constexpr WindowStack::Id kPet = 1;
constexpr WindowStack::Id kA = 2;
constexpr WindowStack::Id kB = 3;
// Spans x 100 to 439 and y 100 to 479; the rectangles in the tables are chosen against these
// edges.
const QRect kPetRect(100, 100, 340, 380);
const QRegion kScreen(QRect(0, 0, 1280, 800));

// The pet mapped at the bottom, then windows added above it by each case.
WindowStack withPet() {
    WindowStack stack;
    stack.add(kPet, kPetRect);
    stack.setMapped(kPet, true);
    return stack;
}

// Puts the window on top, mapped at once. With covers false it stands for a translucent window,
// which does not hide the pet but still counts as overlapping it.
void addShown(WindowStack& stack, WindowStack::Id id, const QRect& rect, bool covers = true) {
    stack.add(id, rect);
    stack.setMapped(id, true);
    stack.setCovers(id, covers);
}

struct Case {
    const char* what;
    std::function<void(WindowStack&)> arrange;
    // Parts of the pet outside this region do not count, so a mapped pet with nothing on a screen
    // is hidden even without a window above it.
    QRegion screens;
    bool hidden;
};

TEST(WindowStack, AWindowIsHiddenOnlyWhereOpaqueWindowsAboveItCoverAllOfItOnAScreen) {
    const Case cases[] = {
        {"nothing above", [](WindowStack&) {}, kScreen, false},
        {"an opaque window over all of it", [](WindowStack& s) { addShown(s, kA, kPetRect); },
         kScreen, true},
        {"an opaque window a pixel short",
         [](WindowStack& s) { addShown(s, kA, kPetRect.adjusted(1, 0, 0, 0)); }, kScreen, false},
        {"a translucent window over all of it",
         [](WindowStack& s) { addShown(s, kA, kPetRect, false); }, kScreen, false},
        {"an opaque window, unmapped",
         [](WindowStack& s) {
             addShown(s, kA, kPetRect);
             s.setMapped(kA, false);
         },
         kScreen, false},
        {"two windows, each over one half",
         [](WindowStack& s) {
             // The first window ends at x 269 and the second starts at 270, so together they leave
             // no gap. Neither is enough alone: the covers have to be joined before they are
             // compared with the pet.
             addShown(s, kA, QRect(0, 0, 270, 800));
             addShown(s, kB, QRect(270, 0, 400, 800));
         },
         kScreen, true},
        {"the part on the screen covered, the rest off every screen",
         [](WindowStack& s) { addShown(s, kA, QRect(100, 100, 340, 200)); },
         QRegion(QRect(0, 0, 1280, 300)), true},
        {"the part on the second screen left uncovered",
         [](WindowStack& s) { addShown(s, kA, QRect(100, 100, 340, 200)); },
         QRegion(QRect(0, 0, 1280, 300)) + QRect(0, 300, 1280, 800), false},
        {"off every screen", [](WindowStack&) {}, QRegion(QRect(2000, 0, 800, 600)), true},
        {"off every screen, unmapped", [](WindowStack& s) { s.setMapped(kPet, false); },
         QRegion(QRect(2000, 0, 800, 600)), false},
        {"the cover moved off a part of it",
         [](WindowStack& s) {
             addShown(s, kA, kPetRect);
             s.setRect(kA, kPetRect.translated(-100, 0));
         },
         kScreen, false},
        {"raised above its cover",
         [](WindowStack& s) {
             addShown(s, kA, kPetRect);
             s.raiseToTop(kPet);
         },
         kScreen, false},
        {"its cover restacked to the bottom",
         [](WindowStack& s) {
             addShown(s, kA, kPetRect);
             // 0 in place of a window means the bottom of the stack, so the cover ends up below
             // the pet.
             s.placeAbove(kA, 0);
         },
         kScreen, false},
        {"restacked just above a window, below its cover",
         [](WindowStack& s) {
             addShown(s, kA, kPetRect);
             addShown(s, kB, QRect(0, 0, 10, 10));
             // From the bottom up the stack is pet, A, B. This move makes it A, B, pet and the
             // next one A, pet, B, so what remains above the pet is B, far from it in the corner.
             s.placeAbove(kPet, kB);
             s.placeAbove(kB, kPet);
         },
         kScreen, false},
        {"its cover restacked above another window above it",
         [](WindowStack& s) {
             addShown(s, kA, kPetRect);
             addShown(s, kB, QRect(0, 0, 10, 10));
             // Down to the bottom first (A, pet, B), then above B (pet, B, A): the cover is over
             // the pet again, with a window between them.
             s.placeAbove(kA, 0);
             s.placeAbove(kA, kB);
         },
         kScreen, true},
        {"its cover gone",
         [](WindowStack& s) {
             addShown(s, kA, kPetRect);
             s.remove(kA);
         },
         kScreen, false},
    };
    for (const Case& c : cases) {
        WindowStack stack = withPet();
        c.arrange(stack);
        EXPECT_EQ(stack.hidden(kPet, c.screens), c.hidden) << c.what;
    }
}

// An ordinary window over the pet is one it raises itself above; menus, tooltips and other
// pets (override-redirect) are not.
TEST(WindowStack, OnlyOrdinaryWindowsAboveThatOverlapItCount) {
    struct Overlap {
        const char* what;
        std::function<void(WindowStack&)> arrange;
        // A window at 400, 450 shares 40 × 30 pixels with the pet, while one starting at x 440
        // merely touches its right edge, which is no overlap.
        bool overlapped;
    };
    const Overlap cases[] = {
        {"nothing above", [](WindowStack&) {}, false},
        {"an ordinary window over a corner of it",
         [](WindowStack& s) { addShown(s, kA, QRect(400, 450, 100, 100)); }, true},
        {"a translucent ordinary window over it",
         [](WindowStack& s) { addShown(s, kA, kPetRect, false); }, true},
        {"an ordinary window beside it",
         [](WindowStack& s) { addShown(s, kA, QRect(440, 100, 100, 100)); }, false},
        {"an ordinary window over it, unmapped",
         [](WindowStack& s) {
             addShown(s, kA, kPetRect);
             s.setMapped(kA, false);
         },
         false},
        {"an override-redirect window over it",
         [](WindowStack& s) {
             addShown(s, kA, kPetRect);
             s.setOverrideRedirect(kA, true);
         },
         false},
        {"an ordinary window below it",
         [](WindowStack& s) {
             addShown(s, kA, kPetRect);
             s.placeAbove(kA, 0);
         },
         false},
    };
    for (const Overlap& c : cases) {
        WindowStack stack = withPet();
        c.arrange(stack);
        EXPECT_EQ(stack.overlappedByOrdinaryWindow(kPet), c.overlapped) << c.what;
    }
}

TEST(WindowStack, AWindowNotInTheStackIsNeverHidden) {
    WindowStack stack;
    addShown(stack, kA, kPetRect);
    // False even with no screen at all, where a mapped window of the stack would count as hidden.
    EXPECT_FALSE(stack.hidden(kPet, QRegion()));
    EXPECT_FALSE(stack.contains(kPet));
    stack.setMapped(kPet, true);  // about a window not there: nothing changes
    EXPECT_FALSE(stack.contains(kPet));
}

}  // namespace
}  // namespace pets
