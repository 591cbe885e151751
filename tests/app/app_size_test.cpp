// The pet's size: the menu's choice, kept in the settings, and the window, hit box, stroking and
// walking that grow with it about the pet's ground point.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "app/pet_sizes.h"
#include "character/builtin_chars.h"
#include "tests/app/app_fixture.h"

namespace pets {
namespace {

using testing::AppFixture;

void launch(AppFixture& f) {
    f.settings->values[Settings::kWelcomeShown] = true;
    f.app->applicationDidFinishLaunching();
}

// The size submenu's titles, the chosen one starred.
std::vector<std::string> sizeChoices(const Menu& menu) {
    std::vector<std::string> out;
    for (const MenuItem& item : menu) {
        if (item.title != "大小") continue;
        for (const MenuItem& size : item.submenu) {
            EXPECT_TRUE(size.choice) << size.title;
            out.push_back(size.title + (size.chosen ? "*" : ""));
        }
    }
    return out;
}

TEST(AppSize, TheMenusChoiceIsKeptAndTheWindowGrowsAboutTheGroundPoint) {
    AppFixture f(nuonuoChar());
    launch(f);
    EXPECT_EQ(sizeChoices(f.status->menu), (std::vector<std::string>{"小", "中*", "大"}));
    EXPECT_EQ(f.window->size, 1);
    Pet& pet = f.app->pet();
    const Vec2 ground{pet.x, pet.y};

    f.app->perform(MenuAction::doSize, "large");
    EXPECT_TRUE(f.settings->values[Settings::kSizeLarge]);
    EXPECT_FALSE(f.settings->values[Settings::kSizeSmall]);
    EXPECT_EQ(f.window->size, 1.5);
    EXPECT_EQ(pet.x, ground.x);
    EXPECT_EQ(pet.y, ground.y);
    EXPECT_EQ(f.window->asked.x, ground.x - 1.5 * kPetCx);
    EXPECT_EQ(f.window->asked.y, ground.y - 1.5 * kGroundY);
    EXPECT_EQ(f.window->inputBox.w, 1.5 * 170);
    EXPECT_EQ(sizeChoices(f.status->menu), (std::vector<std::string>{"小", "中", "大*"}));

    const std::size_t writes = f.settings->writes.size();
    f.app->perform(MenuAction::doSize, "huge");
    EXPECT_EQ(f.settings->writes.size(), writes) << "an unknown size was stored";
    EXPECT_EQ(f.window->size, 1.5);

    f.app->perform(MenuAction::doSize, "small");
    EXPECT_FALSE(f.settings->values[Settings::kSizeLarge]);
    EXPECT_TRUE(f.settings->values[Settings::kSizeSmall]);

    // The next start stands at the size kept, from its first frame.
    AppFixture again(nuonuoChar());
    again.settings->values = f.settings->values;
    again.app->applicationDidFinishLaunching();
    EXPECT_EQ(again.window->size, 0.75);
    EXPECT_EQ(again.app->pet().size, 0.75);
    EXPECT_EQ(again.window->boxWhenShown.w, 0.75 * 170);
    EXPECT_EQ(sizeChoices(again.status->menu), (std::vector<std::string>{"小*", "中", "大"}));
}

// At every size the same spot of the pet takes the clicks and the strokes, and its walk covers
// ground in proportion: a pet that grew without them would be stroked beside its body, click
// through itself, and slide its feet.
TEST(AppSize, TheHitBoxStrokingAndWalkingGrowWithThePet) {
    std::map<std::string, double> walked;  // points of its own drawing walked in 1 s, by size
    for (const PetSize& size : kPetSizes) {
        const double k = size.scale;
        const auto launched = [&size](AppFixture& f) {
            storePetSize(*f.settings, size);
            launch(f);
            return &f.app->pet();
        };
        AppFixture f(nuonuoChar());  // 170 points tall, hovering 14 points
        Pet& pet = *launched(f);
        const ScreenRect box = f.window->boxWhenShown;
        EXPECT_DOUBLE_EQ(box.x, k * (kPetCx - 85)) << size.key;
        EXPECT_DOUBLE_EQ(box.y, k * (kGroundY - 6)) << size.key;
        EXPECT_DOUBLE_EQ(box.maxY(), k * (kGroundY + 1.05 * 170 + 14)) << size.key;

        for (const double across : {0.35, 0.42}) {
            AppFixture g(nuonuoChar());
            Pet& stroked = *launched(g);
            g.desktop->pointerAt = {stroked.x + across * 170 * k, stroked.y + 0.5 * 170 * k};
            g.run(1.5);
            EXPECT_EQ(stroked.poseName == "petted", across < 0.38) << size.key << " " << across;
        }

        const double start = pet.x;
        f.app->doWalk();
        f.run(1);
        walked[size.key] = std::abs(pet.x - start) / k;
    }
    const double medium = walked["medium"];
    EXPECT_GT(medium, 20);
    for (const auto& [key, distance] : walked)
        EXPECT_NEAR(distance, medium, 1e-6 * medium) << key;
}

}  // namespace
}  // namespace pets
