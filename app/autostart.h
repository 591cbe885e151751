#pragma once
// Whether the pet comes back when the user logs in: an entry of the session's autostart
// folder. The state is whether that entry would start this pet.

#include <optional>
#include <string>

namespace pets {

class Autostart {
  public:
    virtual ~Autostart() = default;
    virtual bool isOn() const = 0;
    // Writes (starting this very program) or removes the entry; a text saying what went
    // wrong when that failed, none when done.
    virtual std::optional<std::string> turn(bool on) = 0;
};

}  // namespace pets
