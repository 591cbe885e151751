#pragma once
// Sound output as the cues need it: load a sound file, set its volume, start it without
// blocking, stop it. A sound that cannot be loaded is reported as null and never plays.

#include <memory>
#include <string>

namespace pets {

class Sound {
  public:
    virtual ~Sound() = default;
    // 0 … 1.
    virtual void setVolume(double volume) = 0;
    // Starts from the beginning and returns at once.
    virtual void play() = 0;
    virtual void stop() = 0;
};

class SoundOut {
  public:
    virtual ~SoundOut() = default;
    // A playable sound for the WAV file at `path`, or null when it cannot be loaded. Each call
    // returns a handle that may play alongside handles returned earlier.
    virtual std::shared_ptr<Sound> load(const std::string& path) = 0;
};

}  // namespace pets
