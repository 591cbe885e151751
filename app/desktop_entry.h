#pragma once
// The command line of a desktop entry (the freedesktop.org Desktop Entry format), read without
// a shell: the Exec key of the [Desktop Entry] group, its string escapes undone, split into
// arguments at unquoted spaces with double quotes and their backslash escapes honoured, and
// the field codes (%f %F %u %U %i %c %k and the deprecated ones) dropped; "%%" is a percent
// sign.

#include <optional>
#include <string>
#include <vector>

namespace pets {

// The program and its arguments from the entry's text; none without an Exec key, for an
// unterminated quote, an unknown field code or an empty command.
std::optional<std::vector<std::string>> desktopEntryCommand(const std::string& entryText);

}  // namespace pets
