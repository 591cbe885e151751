#pragma once
// The user's configuration folder, where the pet keeps its settings and its autostart entry.

#include <QString>
#include <optional>

namespace pets {

// $XDG_CONFIG_HOME, else $HOME/.config; none when neither is an absolute path (HOME unset or
// "/"), so that nothing is ever written at the top of the file system.
std::optional<QString> configHome();

}  // namespace pets
