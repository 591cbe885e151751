#pragma once
// The pet's own command-line options, handled before anything needs a display:
//   --help     what the command does and takes, on standard output
//   --version  the command and its version
//   --quit     asks the running pet (of this user's session) to say goodbye and end
//   --react POSE  asks the running pet to play one of its poses with its sound
// Qt's own options (-platform, -display, …) are left to Qt.

#include <QString>
#include <optional>

namespace pets {

// The exit code when the options ask for something other than starting the pet; none to
// start it. `appId` as "nuonuopet", `title` as "糯糯".
std::optional<int> runCommandLine(int argc, char** argv, const QString& appId,
                                  const QString& title);

}  // namespace pets
