#pragma once
// The user's desktop session: web links.

#include <string>

namespace pets {

class Workspace {
  public:
    virtual ~Workspace() = default;
    // Opens an http(s) URL in the default browser; false when it is not a valid URL.
    virtual bool openUrl(const std::string& url) = 0;
};

}  // namespace pets
