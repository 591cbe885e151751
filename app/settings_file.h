#pragma once
// The settings file's own form, as the pet writes it: a "[General]" line, then one "key=true"
// or "key=false" line per switch. Reading also takes blank lines, CR-LF line ends, spaces
// around keys and values, and keys the pet does not know (carried along on the next write).

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace pets {

using SettingsValues = std::map<std::string, bool>;

// The switches in `text`; none when anything in it is not of that form.
std::optional<SettingsValues> parseSettingsFile(std::string_view text);
std::string formatSettingsFile(const SettingsValues& values);

}  // namespace pets
