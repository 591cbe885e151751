#pragma once
// Modal messages, titled with the pet's name. While one is open the frame tick holds.

#include <optional>
#include <string>
#include <vector>

#include "app/geometry.h"

namespace pets {

struct Alert {
    std::string message;
    std::string informative;
    std::vector<std::string> buttons;  // the first is the default, the last answers Escape
    // The body of the pet it speaks for (global points, y up): the alert goes beside it.
    std::optional<ScreenRect> near = std::nullopt;
};

class Alerts {
  public:
    virtual ~Alerts() = default;
    // Shows the alert and waits until the user chooses; returns the chosen button's index, or the
    // last one's (Escape's) when the alert closes without a choice because the app is ending.
    virtual int run(const Alert& alert) = 0;
};

}  // namespace pets
