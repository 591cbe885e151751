#pragma once
// Web links open in the user's default browser.

#include "app/workspace.h"

namespace pets {

class QtWorkspace final : public Workspace {
  public:
    bool openUrl(const std::string& url) override;
};

}  // namespace pets
