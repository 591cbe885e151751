#pragma once
// Web links open in the user's default browser; other apps are found by their desktop entries
// and started detached, without the focus.

#include "app/workspace.h"

namespace pets {

class QtWorkspace final : public Workspace {
  public:
    bool openUrl(const std::string& url) override;
    std::optional<std::string> appForIdentifier(const std::string& identifier) const override;
    bool openApp(const std::string& path) override;
};

}  // namespace pets
