#include "shell/qt_sound_out.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

#include "files/regular_file.h"

namespace pets {

namespace {

constexpr std::size_t kPlayersPerFile = 3;

class QtSound final : public Sound {
  public:
    explicit QtSound(QSoundEffect* effect) : effect_(effect) {}
    void setVolume(double volume) override { effect_->setVolume(static_cast<float>(volume)); }
    void play() override {
        effect_->stop();
        effect_->play();
    }
    void stop() override { effect_->stop(); }

  private:
    QSoundEffect* effect_;
};

class SilentSound final : public Sound {
  public:
    void setVolume(double) override {}
    void play() override {}
    void stop() override {}
};

constexpr qint64 kLargestSoundFile = 16 * 1024 * 1024;  // bytes

// A readable regular RIFF/WAVE file; anything else (a FIFO would block the main thread) is not
// handed to the player.
bool looksLikeWav(const QString& path) {
    const std::optional<QByteArray> bytes = readRegularFile(path, kLargestSoundFile);
    return bytes && bytes->size() >= 12 && bytes->startsWith("RIFF") && bytes->mid(8, 4) == "WAVE";
}

}  // namespace

std::shared_ptr<Sound> QtSoundOut::load(const std::string& path) {
    // No output device (no sound server): a cue that plays in silence, without making players
    // that would complain about the missing device.
    if (QMediaDevices::defaultAudioOutput().isNull()) {
        if (!looksLikeWav(QString::fromStdString(path))) return nullptr;
        return std::make_shared<SilentSound>();
    }
    auto found = players_.find(path);
    if (found == players_.end()) {
        const QString file = QString::fromStdString(path);
        if (!looksLikeWav(file)) return nullptr;  // looked for again next time
        Players players;
        for (std::size_t i = 0; i < kPlayersPerFile; ++i) {
            auto* effect = new QSoundEffect(owner_);
            effect->setSource(QUrl::fromLocalFile(file));
            players.effects.push_back(effect);
        }
        found = players_.emplace(path, std::move(players)).first;
    }
    Players& players = found->second;
    QSoundEffect* effect = players.effects[players.next];
    players.next = (players.next + 1) % players.effects.size();
    return std::make_shared<QtSound>(effect);
}

}  // namespace pets
