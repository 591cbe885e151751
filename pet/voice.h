#pragma once
// Turns named events into short sound cues: picks a file from the character's sound table,
// avoids repeating the last file, rate-limits bursts and plays on two channels (the main one,
// which a new cue cuts off, and an extra one for bites, which overlap anything).

#include <functional>
#include <limits>
#include <memory>
#include <string>

#include "character/char.h"
#include "pet/random.h"
#include "pet/sound_out.h"

namespace pets {

class Voice {
  public:
    // `now` gives monotonic seconds; `muted` reads the persisted mute switch at each cue.
    // Sound files are `resourceDir` + "/sounds/" + name + ".wav".
    Voice(std::shared_ptr<SoundOut> out, std::shared_ptr<Random> rng, std::function<double()> now,
          std::function<bool()> muted, std::string resourceDir);

    // Plays the cue for `name` ("stopSound" stops the main channel, even when muted).
    // Failures are silent.
    void play(const std::string& name, const Char& c);

  private:
    std::shared_ptr<SoundOut> out_;
    std::shared_ptr<Random> rng_;
    std::function<double()> now_;
    std::function<bool()> muted_;
    std::string resourceDir_;

    std::shared_ptr<Sound> current_;
    std::shared_ptr<Sound> extra_;
    std::string lastFile_;
    double lastTime_ = -std::numeric_limits<double>::infinity();
};

}  // namespace pets
