#pragma once
// The user's desktop session: web links, and other apps found and started in the background.

#include <optional>
#include <string>

namespace pets {

class Workspace {
  public:
    virtual ~Workspace() = default;
    // Opens an http(s) URL in the default browser; false when it is not a valid URL.
    virtual bool openUrl(const std::string& url) = 0;
    // The desktop entry file registered under the reverse-DNS `identifier`
    // ("<identifier>.desktop" in the user's or the system's application directories); none
    // when no such entry exists.
    virtual std::optional<std::string> appForIdentifier(const std::string& identifier) const = 0;
    // Starts the app at `path` (a bundle directory or a desktop entry file) detached from this
    // process and without taking the focus. Returns at once; false when it cannot be started.
    virtual bool openApp(const std::string& path) = 0;
};

}  // namespace pets
