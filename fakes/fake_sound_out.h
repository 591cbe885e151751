#pragma once
// Sound output that records what played: file names (without folder and extension), volumes
// and stops. Paths listed in `missing` fail to load. forget() drops the records so far, for a
// long run that should not grow.

#include <set>
#include <string>
#include <vector>

#include "pet/sound_out.h"

namespace pets::testing {

class FakeSoundOut final : public SoundOut {
  public:
    struct Played {
        std::string file;
        double volume;
        bool stopped = false;
    };

    std::shared_ptr<Sound> load(const std::string& path) override {
        if (missing.contains(path)) return nullptr;
        loadedPaths.push_back(path);
        return std::make_shared<FakeSound>(*this, baseName(path));
    }

    // Files played, in order.
    std::vector<std::string> files() const {
        std::vector<std::string> out;
        for (const Played& p : played)
            out.push_back(p.file);
        return out;
    }

    // Drops what was loaded and played so far; a sound played before then stops unrecorded.
    void forget() {
        forgotten_ += played.size();
        played.clear();
        loadedPaths.clear();
    }

    std::vector<Played> played;
    std::vector<std::string> loadedPaths;
    std::set<std::string> missing;

  private:
    class FakeSound final : public Sound {
      public:
        FakeSound(FakeSoundOut& out, std::string file) : out_(out), file_(std::move(file)) {}
        void setVolume(double volume) override { volume_ = volume; }
        void play() override {
            index_ = out_.forgotten_ + out_.played.size();
            out_.played.push_back({file_, volume_});
        }
        void stop() override {
            if (index_ >= out_.forgotten_ && index_ - out_.forgotten_ < out_.played.size())
                out_.played[index_ - out_.forgotten_].stopped = true;
        }

      private:
        FakeSoundOut& out_;
        std::string file_;
        double volume_ = 1;
        std::size_t index_ = static_cast<std::size_t>(-1);
    };

    std::size_t forgotten_ = 0;  // records dropped by forget(), counted in play order

    static std::string baseName(const std::string& path) {
        const std::size_t slash = path.rfind('/');
        const std::size_t dot = path.rfind('.');
        return path.substr(slash + 1, dot - slash - 1);
    }
};

}  // namespace pets::testing
