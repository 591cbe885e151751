// The pose table against what asks for poses by name: both characters' pose lists, the poses
// the code starts by name (read from its sources) and the sounds a pose borrows.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "character/builtin_chars.h"
#include "pet/pose_table.h"

namespace pets {
namespace {

// Every pose name passed as a literal to startPose() or poseAndSound() in the sources of the
// libraries that start poses, as "file: name".
std::set<std::string> posesStartedByName() {
    const std::regex call(R"((?:startPose|poseAndSound)\(\s*"(\w+)\")");
    std::set<std::string> found;
    for (const char* folder : {"pet", "link", "app"}) {
        const std::filesystem::path dir = std::filesystem::path(PETS_SOURCE_DIR) / folder;
        for (const auto& entry : std::filesystem::directory_iterator(dir)) {
            if (entry.path().extension() != ".cpp") continue;
            std::ifstream in(entry.path());
            const std::string text{std::istreambuf_iterator<char>(in), {}};
            for (auto m = std::sregex_iterator(text.begin(), text.end(), call);
                 m != std::sregex_iterator(); ++m) {
                found.insert(entry.path().filename().string() + ": " + (*m)[1].str());
            }
        }
    }
    return found;
}

TEST(PoseTable, KnowsEveryListedPoseAndEveryPoseTheCodeStartsByName) {
    for (const Char& c : {nuonuoChar(), duoduoChar()}) {
        for (const PoseEntry& pose : c.poses)
            EXPECT_NE(findPose(pose.key), nullptr) << c.id << " lists " << pose.key;
    }
    const std::set<std::string> started = posesStartedByName();
    EXPECT_GE(started.size(), 5u) << "the sources were not read";
    for (const std::string& use : started) {
        const std::string name = use.substr(use.find(": ") + 2);
        EXPECT_NE(findPose(name), nullptr) << use;
    }
}

TEST(PoseTable, EveryRowPlaysForAWhileHasACurveAndBorrowsOnlySoundsThatExist) {
    std::set<std::string> soundKeys;
    for (const Char& c : {nuonuoChar(), duoduoChar()}) {
        for (const auto& [key, files] : c.sounds)
            soundKeys.insert(key);
    }
    std::set<std::string_view> names;
    for (const PoseInfo& pose : allPoses()) {
        EXPECT_TRUE(names.insert(pose.name).second) << pose.name << " has two rows";
        EXPECT_GT(pose.seconds, 0) << pose.name;
        EXPECT_NE(pose.curve, nullptr) << pose.name;
        if (!pose.sound.empty()) {
            EXPECT_TRUE(soundKeys.contains(std::string(pose.sound))) << pose.name;
        }
    }
    EXPECT_EQ(findPose("no such pose"), nullptr);
    EXPECT_EQ(poseDuration("no such pose"), 1.2);
}

}  // namespace
}  // namespace pets
