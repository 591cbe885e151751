#include "launcher/launch_all.h"

#include <cstddef>
#include <memory>

namespace pets {

namespace {

constexpr double kAfterLastOpen = 0.5;  // seconds
constexpr double kTimeLimit = 10;       // seconds

struct Run {
    std::size_t pending = 1;  // the opens not yet completed, and the loop issuing them
    bool failed = false;      // an open did not work
    bool ended = false;
};

}  // namespace

void launchAll(const std::vector<std::string>& paths, const LaunchPlatform& platform) {
    const auto run = std::make_shared<Run>();
    const auto end = [run, exit = platform.exit] {
        if (run->ended) return;
        run->ended = true;
        exit(run->failed ? 1 : 0);
    };
    const auto leave = [run, end, after = platform.after] {
        if (--run->pending == 0) after(kAfterLastOpen, end);
    };
    platform.after(kTimeLimit, end);
    for (const std::string& path : paths) {
        ++run->pending;
        platform.open(path, [run, leave](bool opened) {
            run->failed = run->failed || !opened;
            leave();
        });
    }
    leave();
}

}  // namespace pets
