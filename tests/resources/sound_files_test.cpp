// The committed sound files: every file a character's sound table names, and the three shared
// ones, are short, faded, unclipped 16-bit PCM mono WAV files.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "tests/resources/builtin_resources.h"

namespace pets {
namespace {

struct Wav {
    int format = 0;  // 1: integer PCM
    int channels = 0;
    int rate = 0;
    int bits = 0;
    std::vector<int16_t> samples;
    double seconds() const { return double(samples.size()) / rate; }
};

uint32_t le(const std::string& b, std::size_t at, int n) {
    uint32_t v = 0;
    for (int i = n - 1; i >= 0; --i)
        v = v << 8 | uint8_t(b[at + i]);
    return v;
}

// Reads a RIFF WAVE file; none when the container is malformed. Samples are read for 16-bit
// data only.
std::optional<Wav> readWav(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    const std::string b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (b.size() < 12 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 4, "WAVE") != 0 ||
        le(b, 4, 4) + 8 != b.size())
        return std::nullopt;
    Wav w;
    bool haveFmt = false, haveData = false;
    for (std::size_t at = 12; at + 8 <= b.size();) {
        const std::string id = b.substr(at, 4);
        const std::size_t size = le(b, at + 4, 4), body = at + 8;
        if (body + size > b.size()) return std::nullopt;
        if (id == "fmt " && size >= 16) {
            w.format = int(le(b, body, 2));
            w.channels = int(le(b, body + 2, 2));
            w.rate = int(le(b, body + 4, 4));
            w.bits = int(le(b, body + 14, 2));
            haveFmt = le(b, body + 12, 2) == uint32_t(w.channels * w.bits / 8) &&
                      le(b, body + 8, 4) == uint32_t(w.rate * w.channels * w.bits / 8);
        } else if (id == "data" && haveFmt && w.bits == 16) {
            for (std::size_t i = body; i + 1 < body + size; i += 2)
                w.samples.push_back(int16_t(le(b, i, 2)));
            haveData = true;
        }
        at = body + size + (size & 1);
    }
    return haveFmt && haveData ? std::optional(w) : std::nullopt;
}

struct Limits {
    double minSeconds, maxSeconds;
};
constexpr Limits kCue{0.15, 1.2};
constexpr Limits kMusic{9.0, 11.0};

void expectGoodWav(const std::string& path, Limits len) {
    SCOPED_TRACE(path);
    const std::optional<Wav> w = readWav(path);
    ASSERT_TRUE(w) << "missing or not a valid WAV file";
    EXPECT_EQ(w->format, 1);
    EXPECT_EQ(w->channels, 1);
    EXPECT_TRUE(w->rate == 22050 || w->rate == 44100) << w->rate;
    ASSERT_EQ(w->bits, 16);
    ASSERT_FALSE(w->samples.empty());
    EXPECT_GE(w->seconds(), len.minSeconds);
    EXPECT_LE(w->seconds(), len.maxSeconds);
    int peak = 0;
    for (int16_t s : w->samples)
        peak = std::max(peak, std::abs(int(s)));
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
    for (const auto& [key, files] : r.c.sounds)
        named.insert(files.begin(), files.end());
    for (const auto& entry : std::filesystem::directory_iterator(r.dir + "/sounds"))
        present.insert(entry.path().stem().string() + entry.path().extension().string());
    std::set<std::string> expected;
    for (const std::string& f : named)
        expected.insert(f + ".wav");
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
