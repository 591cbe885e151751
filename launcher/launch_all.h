#pragma once
// The launcher's whole run: open every listed app at once, without waiting for any, then end
// 0.5 s after the last open has completed, or 10 s after the start at the latest, whichever
// comes first; with status 1 when an open failed, else 0. It knows nothing about what it
// opens.

#include <functional>
#include <string>
#include <vector>

namespace pets {

struct LaunchPlatform {
    // Opens the app at `path` without bringing it to the front and calls `done` exactly once
    // when the open has completed, with whether it worked (possibly before returning).
    std::function<void(const std::string& path, std::function<void(bool opened)> done)> open;
    // Calls `task` from the event loop `seconds` from now.
    std::function<void(double seconds, std::function<void()> task)> after;
    // Ends the process with `status`.
    std::function<void(int status)> exit;
};

// Issues every open and both deadlines; `exit` runs once, from a deadline.
void launchAll(const std::vector<std::string>& paths, const LaunchPlatform& platform);

}  // namespace pets
