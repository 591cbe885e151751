#pragma once
// Modal messages. While one is open the frame tick holds.

#include <string>
#include <vector>

namespace pets {

struct Alert {
    std::string message;
    std::string informative;
    std::vector<std::string> buttons;  // the first is the default, the last answers Escape
};

class Alerts {
  public:
    virtual ~Alerts() = default;
    // Shows the alert and waits until the user chooses; returns the chosen button's index.
    virtual int run(const Alert& alert) = 0;
};

}  // namespace pets
