#include "pet/voice.h"

#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

#include "pet/pose_table.h"

namespace pets {

namespace {

// The event whose sounds `name` borrows when the character has none of its own: a pose's
// from the pose table, calling the partner a click's; empty for none.
std::string_view aliasOf(const std::string& name, const PoseInfo* pose) {
    if (pose) return pose->sound;
    return name == "call" ? "click" : "";
}

std::vector<std::string> filesFor(const std::string& name, const Char& c) {
    if (name == "bite") return {"crunch"};
    const PoseInfo* pose = findPose(name);
    if (pose && !pose->sharedFile.empty()) return {std::string(pose->sharedFile)};
    std::string key = name;
    if (!c.sounds.contains(name)) {
        if (const std::string_view alias = aliasOf(name, pose); !alias.empty())
            key = std::string(alias);
    }
    const auto it = c.sounds.find(key);
    return it == c.sounds.end() ? std::vector<std::string>{} : it->second;
}

}  // namespace

Voice::Voice(std::shared_ptr<SoundOut> out, std::shared_ptr<Random> rng,
             std::function<double()> now, std::function<bool()> muted, std::string resourceDir)
    : out_(std::move(out)),
      rng_(std::move(rng)),
      now_(std::move(now)),
      muted_(std::move(muted)),
      resourceDir_(resourceDir.empty() ? "." : std::move(resourceDir)) {}

void Voice::play(const std::string& name, const Char& c) {
    std::vector<std::string> files = filesFor(name, c);
    if (name == "stopSound") {
        if (current_) current_->stop();
        return;
    }
    if (muted_()) return;
    if (files.empty()) return;
    if (files.size() > 1) std::erase(files, lastFile_);
    // A list that repeats only the last file leaves nothing to choose: stay silent.
    if (files.empty()) return;
    const bool bite = name == "bite";
    const double now = now_();
    // A clock set back since the last cue does not hold sound back.
    if (!bite && now >= lastTime_ && now - lastTime_ < 0.25) return;

    const std::string& file =
        files[static_cast<std::size_t>(rng_->index(static_cast<int>(files.size())))];
    std::shared_ptr<Sound> sound = out_->load(resourceDir_ + "/sounds/" + file + ".wav");
    if (!sound) return;
    sound->setVolume(c.soundVolume * (name == "music" ? 0.55 : 1.0));
    if (bite) {
        sound->play();
        extra_ = std::move(sound);
        return;
    }
    if (current_) current_->stop();
    sound->play();
    current_ = std::move(sound);
    lastFile_ = file;
    lastTime_ = now;
}

}  // namespace pets
