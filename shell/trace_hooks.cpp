/*
 * Prints what the app does by standing between it and its status item and sounds. traced() puts a
 * wrapper around the real object, which prints a line and passes the call on, so behaviour stays
 * the same; a wrapped SoundOut in turn wraps the sounds it loads. The other functions are called
 * with a state, and traceLook() keeps the last one in static variables to print only changes.
 */
#include "shell/trace_hooks.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>

namespace pets {

namespace {

bool tracing() {
    // Read once, at the first call; setting the variable later has no effect.
    static const bool on = std::getenv("PETS_TRACE") != nullptr;
    return on;
}

void printLine(const std::string& line) {
    std::printf("%s\n", line.c_str());
    // Output to a pipe is buffered in blocks, so without the flush a reader would get the lines
    // late.
    std::fflush(stdout);
}

class TracedStatusItem final : public StatusItem {
  public:
    explicit TracedStatusItem(std::shared_ptr<StatusItem> item) : item_(std::move(item)) {}
    void setMenu(const Menu& menu, MenuCommand run) override {
        std::string line = "menu ";
        for (std::size_t i = 0; i < menu.size(); ++i)
            line += (i ? "|" : "") + (menu[i].separator ? std::string("---") : menu[i].title);
        printLine(line);
        item_->setMenu(menu, std::move(run));
    }

  private:
    std::shared_ptr<StatusItem> item_;
};

class TracedSound final : public Sound {
  public:
    TracedSound(std::shared_ptr<Sound> sound, std::string name)
        : sound_(std::move(sound)), name_(std::move(name)) {}
    void setVolume(double volume) override { sound_->setVolume(volume); }
    void play() override {
        printLine("sound " + name_);
        sound_->play();
    }
    void stop() override { sound_->stop(); }

  private:
    std::shared_ptr<Sound> sound_;
    std::string name_;
};

class TracedSoundOut final : public SoundOut {
  public:
    explicit TracedSoundOut(std::shared_ptr<SoundOut> out) : out_(std::move(out)) {}
    std::shared_ptr<Sound> load(const std::string& path) override {
        std::shared_ptr<Sound> sound = out_->load(path);
        // A failed load stays null instead of becoming a wrapper around nothing.
        if (!sound) return nullptr;
        // For "sounds/purr.wav" the name starts at 7 and the dot is at 11, which gives "purr".
        // Without a slash, npos + 1 wraps to 0, the start of the path.
        const std::size_t slash = path.rfind('/') + 1;
        return std::make_shared<TracedSound>(sound, path.substr(slash, path.rfind('.') - slash));
    }

  private:
    std::shared_ptr<SoundOut> out_;
};

}  // namespace

std::shared_ptr<StatusItem> traced(std::shared_ptr<StatusItem> item) {
    if (!tracing()) return item;
    return std::make_shared<TracedStatusItem>(std::move(item));
}

std::shared_ptr<SoundOut> traced(std::shared_ptr<SoundOut> out) {
    if (!tracing()) return out;
    return std::make_shared<TracedSoundOut>(std::move(out));
}

void traceQuiet(bool on) {
    if (tracing()) printLine(on ? "quiet on" : "quiet off");
}

void traceFramesHeld(bool held) {
    if (tracing()) printLine(held ? "frames held" : "frames resumed");
}

void traceLook(const Pet& pet) {
    if (!tracing()) return;
    // A side counts once the eyes are well over (a third of the way), so that the gaze easing
    // back and forth around the middle prints nothing.
    static int side = 0;  // -1 left, +1 right, 0 not yet known
    static bool typing = false;
    // Between the thresholds the old side stays: 0.5 gives right, 0.1 after it prints nothing,
    // -0.4 prints "eyes left".
    const int now = pet.gazeX > 1.0 / 3 ? 1 : pet.gazeX < -1.0 / 3 ? -1 : side;
    if (now != side) printLine(now > 0 ? "eyes right" : "eyes left");
    side = now;
    if (!typing && pet.typingA > 0.5) printLine("typing");
    // Two thresholds keep a wavering value from printing twice: after 0.6, a dip to 0.3 and a
    // return are silent; only a fall below 0.05 allows the next line.
    if (pet.typingA > 0.5) typing = true;
    if (pet.typingA < 0.05) typing = false;
    // Each pose as it starts (a pose started again starts its time again).
    static std::string pose;
    static double poseT = 0;
    if (pet.mode == Mode::pose && (pet.poseName != pose || pet.poseT < poseT))
        printLine("pose " + pet.poseName);
    // Forgotten outside pose mode, so the same pose prints again when it is next entered.
    pose = pet.mode == Mode::pose ? pet.poseName : std::string();
    poseT = pet.poseT;
}

}  // namespace pets
