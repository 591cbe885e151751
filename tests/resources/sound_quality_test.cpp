// The committed sound files measured as a mixing engineer would: each cue starts and ends in
// silence, carries no DC offset, and all cues share one loudness (ITU-R BS.1770 integrated
// loudness: K-weighted, in gated 400 ms blocks), the music a few LU under them; the two
// characters' voices keep their pitches apart.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>
#include <string>
#include <vector>

#include "tests/resources/builtin_resources.h"
#include "tests/resources/wav_file.h"

namespace pets {
namespace {

struct Cue {
    std::string name;
    int rate;
    std::vector<double> x;  // samples, full scale ±1
};

Cue load(const std::string& path) {
    const std::optional<Wav> w = readWav(path);
    EXPECT_TRUE(w && w->bits == 16 && w->channels == 1 && !w->samples.empty()) << path;
    Cue cue{path.substr(path.rfind('/') + 1), w ? w->rate : 1, {}};
    if (w) {
        for (int16_t s : w->samples)
            cue.x.push_back(s / 32768.0);
    }
    return cue;
}

// Every cue either character's sound table names, and the shared bite and zap.
std::vector<Cue> cues() {
    std::vector<Cue> all;
    for (const CharResources& r : builtinResources()) {
        for (const auto& [key, files] : r.c.sounds) {
            for (const std::string& f : files)
                all.push_back(load(r.dir + "/sounds/" + f + ".wav"));
        }
    }
    all.push_back(load(sharedSoundsDir() + "/crunch.wav"));
    all.push_back(load(sharedSoundsDir() + "/zap.wav"));
    return all;
}

double db(double amplitude) {
    return 20 * std::log10(std::max(amplitude, 1e-12));
}

double peakOf(const std::vector<double>& x, std::size_t from, std::size_t to) {
    double peak = 0;
    for (std::size_t i = from; i < to; ++i)
        peak = std::max(peak, std::abs(x[i]));
    return peak;
}

struct Biquad {
    double b0, b1, b2, a1, a2;
    void run(std::vector<double>& x) const {
        double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
        for (double& v : x) {
            const double y = b0 * v + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
            x2 = x1;
            x1 = v;
            y2 = y1;
            y1 = y;
            v = y;
        }
    }
};

// The K-weighting of BS.1770 at `rate`, from the standard's analog prototypes: a +4 dB shelf
// over about 1.7 kHz, then a high-pass at 38 Hz.
std::vector<double> kWeighted(std::vector<double> x, int rate) {
    const double pi = 3.14159265358979323846;
    double k = std::tan(pi * 1681.974450955533 / rate);
    double q = 0.7071752369554196;
    const double vh = std::pow(10, 3.999843853973347 / 20);
    const double vb = std::pow(vh, 0.4996667741545416);
    double a0 = 1 + k / q + k * k;
    Biquad{(vh + vb * k / q + k * k) / a0, 2 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
           2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0}
        .run(x);
    k = std::tan(pi * 38.13547087602444 / rate);
    q = 0.5003270373238773;
    a0 = 1 + k / q + k * k;
    Biquad{1, -2, 1, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0}.run(x);
    return x;
}

// Integrated loudness, LUFS: mean squares of 400 ms blocks every 100 ms (one block over the
// whole cue when it is shorter), blocks under −70 LUFS dropped, then those more than 10 LU
// under the mean of the rest.
double loudness(const Cue& cue) {
    const std::vector<double> y = kWeighted(cue.x, cue.rate);
    const std::size_t block = std::min<std::size_t>(std::size_t(0.4 * cue.rate), y.size());
    const std::size_t hop = std::size_t(0.1 * cue.rate);
    std::vector<double> powers;
    for (std::size_t at = 0; at + block <= y.size(); at += hop) {
        double sum = 0;
        for (std::size_t i = at; i < at + block; ++i)
            sum += y[i] * y[i];
        powers.push_back(sum / double(block));
    }
    const auto lufs = [](double p) { return -0.691 + 10 * std::log10(p); };
    const auto gatedMean = [&](double gate) {
        double sum = 0;
        int n = 0;
        for (double p : powers) {
            if (p > 0 && lufs(p) > gate) {
                sum += p;
                ++n;
            }
        }
        return n ? sum / n : 0.0;
    };
    const double ungated = gatedMean(-70);
    if (ungated <= 0) return -INFINITY;
    return lufs(gatedMean(lufs(ungated) - 10));
}

// Within the first and last millisecond each cue is faded: its ends are silent (under
// −60 dBFS) and the ends' millisecond is 20 dB or more under the cue's peak, so neither the
// start nor the stop clicks.
TEST(SoundQuality, EveryCueStartsAndEndsInSilence) {
    std::vector<Cue> all = cues();
    all.push_back(load(sharedSoundsDir() + "/music.wav"));
    for (const Cue& c : all) {
        SCOPED_TRACE(c.name);
        ASSERT_GT(c.x.size(), std::size_t(c.rate / 100));
        const std::size_t ms = std::size_t(c.rate / 1000);
        const double peak = db(peakOf(c.x, 0, c.x.size()));
        EXPECT_LT(db(std::abs(c.x.front())), -60);
        EXPECT_LT(db(std::abs(c.x.back())), -60);
        EXPECT_LT(db(peakOf(c.x, 0, ms)), peak - 20) << "the start";
        EXPECT_LT(db(peakOf(c.x, c.x.size() - ms, c.x.size())), peak - 20) << "the end";
    }
}

TEST(SoundQuality, NoCueHasADcOffset) {
    std::vector<Cue> all = cues();
    all.push_back(load(sharedSoundsDir() + "/music.wav"));
    for (const Cue& c : all) {
        const double mean = std::accumulate(c.x.begin(), c.x.end(), 0.0) / double(c.x.size());
        EXPECT_LT(std::abs(mean), 0.0005) << c.name << ": " << db(std::abs(mean)) << " dBFS";
    }
}

// The cues lie within 3 LU of each other; the music, which plays under them, 3 to 10 LU
// under their middle.
TEST(SoundQuality, CuesShareOneLoudnessAndTheMusicPlaysUnderThem) {
    std::vector<std::pair<double, std::string>> levels;
    for (const Cue& c : cues())
        levels.emplace_back(loudness(c), c.name);
    std::sort(levels.begin(), levels.end());
    const auto& [quietest, quietName] = levels.front();
    const auto& [loudest, loudName] = levels.back();
    EXPECT_LE(loudest - quietest, 3)
        << quietName << " at " << quietest << " LUFS, " << loudName << " at " << loudest << " LUFS";
    const double middle = (loudest + quietest) / 2;
    const double music = loudness(load(sharedSoundsDir() + "/music.wav"));
    EXPECT_GE(middle - music, 3) << music << " LUFS against " << middle;
    EXPECT_LE(middle - music, 10) << music << " LUFS against " << middle;
}

// The fundamental of 20 ms frames by the YIN method (the first lag whose cumulative-mean-
// normalised difference dips under 0.15, from 2 kHz down to 140 Hz), over the frames louder
// than −45 dBFS; the median of those, Hz, or none when no frame is voiced.
std::optional<double> medianPitch(const Cue& c) {
    const std::size_t w = std::size_t(c.rate / 50);
    const std::size_t shortest = std::size_t(c.rate / 2000);
    const std::size_t longest = std::size_t(c.rate / 140);
    std::vector<double> pitches;
    std::vector<double> d(longest + 1);
    for (std::size_t at = 0; at + w + longest <= c.x.size(); at += w / 2) {
        double energy = 0;
        for (std::size_t j = at; j < at + w; ++j)
            energy += c.x[j] * c.x[j];
        if (db(std::sqrt(energy / double(w))) < -45) continue;
        double run = 0;
        for (std::size_t lag = 1; lag <= longest; ++lag) {
            double sum = 0;
            for (std::size_t j = at; j < at + w; ++j) {
                const double diff = c.x[j] - c.x[j + lag];
                sum += diff * diff;
            }
            run += sum;
            d[lag] = run > 0 ? sum * double(lag) / run : 1;
        }
        for (std::size_t lag = shortest; lag < longest; ++lag) {
            if (d[lag] >= 0.15) continue;
            while (lag + 1 < longest && d[lag + 1] < d[lag])
                ++lag;
            pitches.push_back(c.rate / double(lag));
            break;
        }
    }
    if (pitches.empty()) return std::nullopt;
    std::nth_element(pitches.begin(), pitches.begin() + pitches.size() / 2, pitches.end());
    return pitches[pitches.size() / 2];
}

double semitones(double from, double to) {
    return 12 * std::log2(to / from);
}

// 糯糯 is rounder and lower, 朵朵 brighter and higher: each cue both characters have is
// pitched at least 9 semitones higher in 朵朵's voice, and over all their cues the middle of
// 朵朵's pitches lies an octave (within a tone) over 糯糯's.
TEST(SoundQuality, TheTwoVoicesKeepTheirPitchesApart) {
    const std::vector<CharResources> chars = builtinResources();
    ASSERT_EQ(chars.size(), 2u);
    const CharResources& low = chars[0];
    const CharResources& high = chars[1];
    ASSERT_EQ(low.c.id, "nuonuo");
    ASSERT_EQ(high.c.id, "duoduo");
    std::vector<double> lows, highs;
    for (const auto& [key, files] : low.c.sounds) {
        const auto other = high.c.sounds.find(key);
        if (other == high.c.sounds.end()) continue;
        for (std::size_t i = 0; i < files.size() && i < other->second.size(); ++i) {
            const std::optional<double> a =
                medianPitch(load(low.dir + "/sounds/" + files[i] + ".wav"));
            const std::optional<double> b =
                medianPitch(load(high.dir + "/sounds/" + other->second[i] + ".wav"));
            ASSERT_TRUE(a && b) << key << ": no pitch";
            EXPECT_GE(semitones(*a, *b), 9) << key << ": " << *a << " Hz and " << *b << " Hz";
            lows.push_back(*a);
            highs.push_back(*b);
        }
    }
    ASSERT_FALSE(lows.empty());
    const auto median = [](std::vector<double> v) {
        std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
        return v[v.size() / 2];
    };
    EXPECT_NEAR(semitones(median(lows), median(highs)), 12, 2);
}

}  // namespace
}  // namespace pets
