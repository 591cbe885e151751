#pragma once
// Sound cues through Qt Multimedia. Each file gets a few players, reused in turn, so a cue
// can overlap the previous one of the same file (bites) without decoding the file again.
// Without an audio device the players stay silent; nothing blocks.

#include <QObject>
#include <map>
#include <vector>

#include "pet/sound_out.h"

class QSoundEffect;

namespace pets {

class QtSoundOut final : public SoundOut {
  public:
    explicit QtSoundOut(QObject* owner) : owner_(owner) {}

    std::shared_ptr<Sound> load(const std::string& path) override;

  private:
    struct Players {
        std::vector<QSoundEffect*> effects;  // owned by owner_
        std::size_t next = 0;
    };

    QObject* owner_;
    std::map<std::string, Players> players_;
};

}  // namespace pets
