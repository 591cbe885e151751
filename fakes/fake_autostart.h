#pragma once
// Starting at login as a test sees it: on or off, and a failure when told.

#include <optional>
#include <string>

#include "app/autostart.h"

namespace pets::testing {

class FakeAutostart final : public Autostart {
  public:
    bool isOn() const override { return on; }
    std::optional<std::string> turn(bool wanted) override {
        if (failure) return failure;
        on = wanted;
        return std::nullopt;
    }
    bool on = false;
    std::optional<std::string> failure;  // what turn() reports, changing nothing
};

}  // namespace pets::testing
