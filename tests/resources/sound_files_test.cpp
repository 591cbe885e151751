// The committed sound files: every file a character's sound table names, and the three shared
// ones, are short, faded, unclipped 16-bit PCM mono WAV files.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "tests/resources/builtin_resources.h"
#include "tests/resources/wav_file.h"

namespace pets {
namespace {

// Checks each sound file against one set of rules: expectGoodWav parses a file with readWav, then
// tests its format, its length against a Limits range, its peak level and its two ends. The
// parameterized tests run once per built-in character, checking the files its sound table names
// and comparing that table with its folder. The shared files get the same check, the music with a
// longer range.
struct Limits {
    double minSeconds, maxSeconds;
};
constexpr Limits kCue{0.15, 1.2};
constexpr Limits kMusic{9.0, 11.0};

void expectGoodWav(const std::string& path, Limits len) {
    SCOPED_TRACE(path);
    const std::optional<Wav> w = readWav(path);
    // A fatal failure returns from this function only, so the callers' loops still go on to the
    // next file.
    ASSERT_TRUE(w) << "missing or not a valid WAV file";
    EXPECT_EQ(w->format, 1);
    EXPECT_EQ(w->channels, 1);
    EXPECT_TRUE(w->rate == 22050 || w->rate == 44100) << w->rate;
    ASSERT_EQ(w->bits, 16);
    ASSERT_FALSE(w->samples.empty());
    // Samples equal frames because the file is mono: at 22050 Hz the 0.15 s minimum needs 3308
    // samples.
    EXPECT_GE(w->seconds(), len.minSeconds);
    EXPECT_LE(w->seconds(), len.maxSeconds);
    int peak = 0;
    for (int16_t s : w->samples)
        peak = std::max(peak, std::abs(int(s)));
    // Full scale is 32768, so the bounds below admit peaks from about 1037 to 23197. An all-zero
    // file gives minus infinity and fails the lower bound.
    const double peakDb = 20 * std::log10(peak / 32768.0);
    EXPECT_LT(peakDb, -3) << "peaks must stay below -3 dBFS";
    EXPECT_GT(peakDb, -30) << "all but silent";
    // Faded in and out: no click at either end.
    EXPECT_LE(std::abs(int(w->samples.front())), 330);
    EXPECT_LE(std::abs(int(w->samples.back())), 330);
}

class SoundFiles : public ::testing::TestWithParam<CharResources> {};

TEST_P(SoundFiles, EveryFileTheTableNamesIsAGoodCue) {
    const CharResources& r = GetParam();
    for (const auto& [key, files] : r.c.sounds)
        for (const std::string& f : files)
            expectGoodWav(r.dir + "/sounds/" + f + ".wav", kCue);
}

TEST_P(SoundFiles, FolderHoldsOnlyTheNamedFiles) {
    const CharResources& r = GetParam();
    std::set<std::string> named, present;
    // The set counts a file listed under several keys once.
    for (const auto& [key, files] : r.c.sounds)
        named.insert(files.begin(), files.end());
    for (const auto& entry : std::filesystem::directory_iterator(r.dir + "/sounds"))
        present.insert(entry.path().stem().string() + entry.path().extension().string());
    std::set<std::string> expected;
    for (const std::string& f : named)
        expected.insert(f + ".wav");
    // Equality fails both for a stray file and for a named one that is absent.
    EXPECT_EQ(present, expected);
}

INSTANTIATE_TEST_SUITE_P(Builtin, SoundFiles, ::testing::ValuesIn(builtinResources()),
                         [](const auto& p) { return p.param.c.id; });

TEST(SharedSoundFiles, BiteZapAndMusicAreGoodFiles) {
    expectGoodWav(sharedSoundsDir() + "/crunch.wav", kCue);
    expectGoodWav(sharedSoundsDir() + "/zap.wav", kCue);
    expectGoodWav(sharedSoundsDir() + "/music.wav", kMusic);
}

}  // namespace
}  // namespace pets
