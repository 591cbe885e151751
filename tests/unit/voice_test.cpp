/*
 * Plays named events through a Voice and checks which files reach a fake sound output. The fixture
 * hands the voice its clock and mute setting as callbacks onto its own fields, so a test moves
 * time or mutes simply by assigning them. Its play() advances the clock before each event, by a
 * second unless told otherwise, which keeps ordinary calls clear of the rate limit.
 */
#include <gtest/gtest.h>

#include "character/builtin_chars.h"
#include "fakes/fake_random.h"
#include "fakes/fake_sound_out.h"
#include "pet/voice.h"

namespace pets {
namespace {

// The callbacks capture this, so a copied fixture would still read the clock and mute flag of the
// original.
struct VoiceFixture {
    VoiceFixture()
        : voice(
              sound, std::make_shared<testing::FakeRandom>(), [this] { return now; },
              [this] { return muted; }, "/res") {}

    void play(const std::string& name, double after = 1.0) {
        now += after;
        voice.play(name, c);
    }

    Char c = nuonuoChar();
    std::shared_ptr<testing::FakeSoundOut> sound = std::make_shared<testing::FakeSoundOut>();
    double now = 100;
    bool muted = false;
    // Declared last because members are built in this order, and sound must exist when it is
    // passed to the voice.
    Voice voice;
};

TEST(Voice, ChoosesOwnEntriesThenAliasesThenFixedFiles) {
    struct Case {
        std::string event;
        std::string file;
    };
    for (const Case& tc :
         {Case{"hop", "nn_hop"}, Case{"call", "nn_call"},  // own entry wins
          Case{"petted", "nn_petted"}, Case{"hug", "nn_hug"}, Case{"doze", "nn_doze"},
          Case{"remindHour", "nn_remindHour"}, Case{"kiss", "nn_kiss"}, Case{"bite", "crunch"},
          Case{"music", "music"}, Case{"zap", "zap"}}) {
        VoiceFixture f;
        f.play(tc.event);
        EXPECT_EQ(f.sound->files(), std::vector<std::string>{tc.file}) << tc.event;
    }
    VoiceFixture f;  // without an entry of its own an event borrows its alias's sounds
    f.c.sounds.erase("petted");
    f.play("petted");
    EXPECT_EQ(f.sound->files(), std::vector<std::string>{"nn_love"});
    EXPECT_EQ(f.sound->loadedPaths, std::vector<std::string>{"/res/sounds/nn_love.wav"});
    // An event with neither an entry, an alias nor a fixed file is ignored, so the count stays at
    // 1.
    f.play("no-such-event");
    EXPECT_EQ(f.sound->played.size(), 1u);
}

TEST(Voice, NeverRepeatsTheLastOfSeveralFiles) {
    VoiceFixture f;
    for (int i = 0; i < 12; ++i)
        f.play("click");
    const std::vector<std::string> files = f.sound->files();
    ASSERT_EQ(files.size(), 12u);
    for (std::size_t i = 1; i < files.size(); ++i)
        EXPECT_NE(files[i], files[i - 1]);
    // An event with a single file may repeat it; otherwise the second hop would be silent.
    f.play("hop");
    f.play("hop");
    EXPECT_EQ(f.sound->files().back(), "nn_hop");
    EXPECT_EQ(f.sound->played.size(), 14u);
}

TEST(Voice, RateLimitsTheMainChannelButNotBites) {
    VoiceFixture f;
    f.play("hop");
    f.play("hop", 0.1);
    EXPECT_EQ(f.sound->played.size(), 1u);
    f.play("bite", 0.1);
    f.play("bite", 0.1);
    EXPECT_EQ(f.sound->files(), (std::vector<std::string>{"nn_hop", "crunch", "crunch"}));
    EXPECT_FALSE(f.sound->played[1].stopped);  // bites overlap
    f.play("hop", 0.1);                        // 0.3 s after the first hop
    EXPECT_EQ(f.sound->played.size(), 4u);
    EXPECT_TRUE(f.sound->played[0].stopped);  // a new cue cuts off the old one
    // The first bite plays on: a new cue stops only the main channel.
    EXPECT_FALSE(f.sound->played[1].stopped);
}

TEST(Voice, MuteSilencesEverythingButStopSound) {
    VoiceFixture f;
    f.play("music");
    // Music plays at 0.55 of the 0.8 used for ordinary cues such as "wake".
    EXPECT_DOUBLE_EQ(f.sound->played[0].volume, 0.8 * 0.55);
    f.muted = true;
    f.play("hop");
    f.play("bite");
    EXPECT_EQ(f.sound->played.size(), 1u);
    // Stopping must work while muted, or music begun earlier would play on.
    f.play("stopSound");
    EXPECT_TRUE(f.sound->played[0].stopped);
}

TEST(Voice, MissingFilesAndClockJumpsAreHarmless) {
    VoiceFixture f;
    f.sound->missing.insert("/res/sounds/nn_hop.wav");
    f.play("hop");
    EXPECT_TRUE(f.sound->played.empty());
    f.play("wake");
    EXPECT_DOUBLE_EQ(f.sound->played[0].volume, 0.8);
    // The time since the last cue is now negative. Taken as "too soon", it would keep the pet
    // silent for two hours.
    f.play("walk", -7200);  // the system clock was set back two hours
    EXPECT_EQ(f.sound->files().back(), "nn_walk");
}

}  // namespace
}  // namespace pets
