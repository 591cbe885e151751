/*
 * Holds the two built-in character records to the rules their tables must keep, and pins the
 * defaults of a record given only its required fields. One parameterised suite runs the same
 * checks on both records, each paired with its sound file prefix; the plain tests after it compare
 * the records with each other. No state passes between tests, so they can run in any order.
 * Expected texts, counts and sizes are written out literally, so changing a record's data on
 * purpose means changing them here too.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>

#include "character/builtin_chars.h"
#include "tests/unit/test_chars.h"

namespace pets {
namespace {

// A blank line gives an empty entry, but a newline at the very end adds none: "a\n\nb" and
// "a\n\nb\n" both give "a", "" and "b".
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        out.push_back(line);
    return out;
}

std::vector<std::string> poseKeys(const Char& c) {
    std::vector<std::string> keys;
    for (const PoseEntry& pose : c.poses)
        keys.push_back(pose.key);
    return keys;
}

struct BuiltinCase {
    Char c;
    std::string prefix;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// BuiltinCase; failures then show the id instead of raw bytes.
void PrintTo(const BuiltinCase& bc, std::ostream* os) {
    *os << bc.c.id;
}

class BuiltinChar : public ::testing::TestWithParam<BuiltinCase> {};

// What the tables must hold: a menu of poses, each once and with a label of its own; sounds
// that each have a file; a figure of two eyes and two front legs, seen from the side without
// legs, floating.
TEST_P(BuiltinChar, TablesHoldWhatThePetNeeds) {
    const BuiltinCase& bc = GetParam();
    // An empty table would pass the loop below without a single check.
    ASSERT_FALSE(bc.c.poses.empty());
    std::set<std::string> keys;
    std::set<std::string> labels;
    for (const PoseEntry& pose : bc.c.poses) {
        EXPECT_TRUE(keys.insert(pose.key).second) << "twice: " << pose.key;
        EXPECT_FALSE(pose.label.empty()) << pose.key;
        EXPECT_TRUE(labels.insert(pose.label).second) << "a label twice: " << pose.label;
    }
    ASSERT_FALSE(bc.c.sounds.empty());
    for (const auto& [key, files] : bc.c.sounds)
        EXPECT_FALSE(files.empty()) << "no file for the sound " << key;
    EXPECT_EQ(bc.c.eyes.size(), 2u);
    EXPECT_EQ(bc.c.frontLegs.size(), 2u);
    EXPECT_TRUE(bc.c.sideLegs.empty());
    EXPECT_GT(bc.c.hover, 0);
}

TEST_P(BuiltinChar, SoundTableFollowsThePrefixRule) {
    const BuiltinCase& bc = GetParam();
    for (const auto& [key, files] : bc.c.sounds) {
        if (key == "click") {
            // The inner parentheses keep the preprocessor from splitting the macro's arguments at
            // the commas between the braces.
            EXPECT_EQ(files,
                      (std::vector<std::string>{bc.prefix + "click_1", bc.prefix + "click_2",
                                                bc.prefix + "click_3", bc.prefix + "click_4"}));
        } else {
            // Any other key has exactly one file, named prefix plus key: "halo" under "dd_" must
            // give "dd_halo".
            EXPECT_EQ(files, std::vector<std::string>{bc.prefix + key}) << key;
        }
    }
    EXPECT_FALSE(bc.c.sounds.contains("music"));
}

TEST_P(BuiltinChar, WelcomeIs411BytesOfSixLines) {
    const Char& c = GetParam().c;
    // size() counts bytes, not characters: a Chinese character takes three in UTF-8, so either
    // title (糯糯 or 朵朵) takes six.
    EXPECT_EQ(c.welcome.size(), 411u);
    const std::vector<std::string> text = lines(c.welcome);
    // Stops the test here on a wrong count, since the checks below index up to text[4].
    ASSERT_EQ(text.size(), 6u);
    EXPECT_EQ(text[0], c.title + "会飘在屏幕右下角。");
    EXPECT_TRUE(text[1].empty());
    // Checked on the raw text because lines() hides a final newline.
    EXPECT_NE(c.welcome.back(), '\n');
    EXPECT_NE(text[4].find("「" + c.title + "」"), std::string::npos);
    // The menu is on the pet's right-click and on the tray icon: there is no menu bar.
    EXPECT_EQ(text[4].find("菜单栏"), std::string::npos);
    EXPECT_NE(text[4].find("右键点，或点系统托盘里的「" + c.title + "」图标"), std::string::npos);
}

TEST_P(BuiltinChar, RegionsSatisfyTheRecordInvariants) {
    const Char& c = GetParam().c;
    for (const auto* flaps : {&c.frontFlaps, &c.sideFlaps}) {
        for (const Flap& f : *flaps) {
            // The artwork tests read the band's direction from the sign of farX - rootX, so the
            // two must differ.
            EXPECT_NE(f.farX, f.rootX);
            EXPECT_LE(f.y0, f.y1);
        }
    }
    for (const Leg& leg : c.frontLegs) {
        EXPECT_LT(leg.x0, leg.x1);
        EXPECT_LT(leg.y0, leg.y1);
    }
    const std::vector<std::string> keys = poseKeys(c);
    EXPECT_EQ(std::set<std::string>(keys.begin(), keys.end()).size(), keys.size());
}

// The id becomes part of each test's name, so it must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Both, BuiltinChar,
                         ::testing::Values(BuiltinCase{nuonuoChar(), "nn_"},
                                           BuiltinCase{duoduoChar(), "dd_"}),
                         [](const auto& tpi) { return tpi.param.c.id; });

TEST(BuiltinChars, EachNamesTheOtherAsPartner) {
    const Char nn = nuonuoChar();
    const Char dd = duoduoChar();
    EXPECT_EQ(nn.partnerID, dd.id);
    EXPECT_EQ(dd.partnerID, nn.id);
    EXPECT_EQ(nn.partnerName, dd.title);
    EXPECT_EQ(dd.partnerName, nn.title);
    EXPECT_EQ(nn.title, "糯糯");
    EXPECT_EQ(dd.title, "朵朵");
}

TEST(BuiltinChars, SecondPoseMenuIsTheFirstWithoutTwoAndWithHalo) {
    const Char nn = nuonuoChar();
    const Char dd = duoduoChar();
    std::vector<PoseEntry> expected;
    // Taken by value, so the new label for "flutter" leaves nn's own table alone. The order is
    // kept, as the menus are compared entry by entry.
    for (PoseEntry pose : nn.poses) {
        if (pose.key == "naughty" || pose.key == "tailwag") continue;
        if (pose.key == "flutter") pose.label = "扇翅膀";
        expected.push_back(pose);
    }
    expected.push_back({"halo", "光环发亮"});
    ASSERT_EQ(dd.poses.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(dd.poses[i].key, expected[i].key);
        EXPECT_EQ(dd.poses[i].label, expected[i].label);
    }
    EXPECT_EQ(nn.poses.front().label, "跳一下");
    EXPECT_EQ(nn.poses.back().key, "music");

    // Sounds are compared by key only; the prefix rule above covers their file names.
    std::set<std::string> ddKeys;
    for (const auto& entry : dd.sounds)
        ddKeys.insert(entry.first);
    std::set<std::string> expectedKeys;
    for (const auto& entry : nn.sounds)
        expectedKeys.insert(entry.first);
    expectedKeys.erase("naughty");
    expectedKeys.erase("tailwag");
    expectedKeys.insert("halo");
    EXPECT_EQ(ddKeys, expectedKeys);
}

TEST(BuiltinChars, OnlyTheSecondHasAHalo) {
    EXPECT_FALSE(nuonuoChar().haloPx.has_value());
    // Must end the test when unset, because the next line dereferences the optional.
    ASSERT_TRUE(duoduoChar().haloPx.has_value());
    EXPECT_EQ(duoduoChar().haloPx->rx, 130);
}

// The artwork tests choose by fillColor: when set, the pixels around the pupil must match that
// colour; when not, the fill patch must be plain eye-white.
TEST(BuiltinChars, EyesCoverPupilsAsTheirArtworkNeeds) {
    for (const PupilCfg& eye : nuonuoChar().eyes) {
        ASSERT_TRUE(eye.fillColor.has_value());
        EXPECT_EQ(eye.fillColor->r, 38);
        EXPECT_FALSE(eye.fill.has_value());
    }
    for (const PupilCfg& eye : duoduoChar().eyes) {
        EXPECT_FALSE(eye.fillColor.has_value());
        EXPECT_TRUE(eye.fill.has_value());
    }
}

TEST(CharRecord, RequiredFieldsOnlyLeaveEveryOptionalFeatureOff) {
    const Char c = testing::plainChar();
    EXPECT_TRUE(c.frontLegs.empty());
    EXPECT_TRUE(c.sideLegs.empty());
    EXPECT_FALSE(c.sideWalkBase || c.frontWalkBase || c.haloPx || c.chinRest || c.partnerID);
    EXPECT_TRUE(c.tipsPx.empty());
    EXPECT_TRUE(c.sounds.empty());
    EXPECT_TRUE(c.partnerName.empty());
    // From here on the values are defaults, which holds only while plainChar() leaves these fields
    // unset.
    EXPECT_EQ(c.soundVolume, 0.8);
    EXPECT_EQ(c.legLift, 26);
    EXPECT_EQ(c.legStride, 20);
    EXPECT_EQ(c.blanket.r, 190);
    EXPECT_EQ(c.bodyW, 0.85);

    // The values go to fields by position, so a field inserted or moved among the first six would
    // shift them.
    const ChinRest rest{"paw", "base", 1, 2, 3, 4};
    EXPECT_EQ(rest.armW, 165);
    EXPECT_EQ(rest.rot, 2.6);
    const Leg leg{0, 0, 1, 1, 0};
    EXPECT_EQ(leg.cloneDX, 0);
    EXPECT_FALSE(leg.piece);
    EXPECT_FALSE(Flap({0, 0, 1, 1, 0, 1, 1, 0, 1}).horizontal);
}

}  // namespace
}  // namespace pets
