#pragma once
// The command line of a desktop entry (the freedesktop.org Desktop Entry format), read without
// a shell: the Exec key of the [Desktop Entry] group, its string escapes undone, split into
// arguments at unquoted spaces with double quotes and their backslash escapes honoured, and
// the field codes (%f %F %u %U %i %c %k and the deprecated ones) dropped; "%%" is a percent
// sign, quoted or not. And the same the other way: a command written as an Exec value.

#include <optional>
#include <string>
#include <vector>

namespace pets {

// The program and its arguments from the entry's text; none without an Exec key, for an
// unterminated quote, an unknown field code or an empty command.
std::optional<std::vector<std::string>> desktopEntryCommand(const std::string& entryText);

// The value of `key` in the entry's [Desktop Entry] group, its string escapes undone; none when
// the group or the key is missing.
std::optional<std::string> desktopEntryValue(const std::string& entryText, const std::string& key);

// The value of an Exec key that runs `command` (program first) exactly as given: arguments
// with reserved characters double-quoted (" ` $ \ escaped inside), "%" written "%%", then
// the string escapes (\\ \n \t \r) applied to the whole.
std::string desktopEntryExec(const std::vector<std::string>& command);

// What an autostart entry says: the app's name and comment, its icon name, and the program
// it starts.
struct AutostartEntry {
    std::string name;
    std::string comment;
    std::string icon;
    std::string program;
};

// The text of the XDG autostart entry `entry`; sessions skip it once the program is gone
// (TryExec).
std::string autostartEntryText(const AutostartEntry& entry);

// Whether the common runners of autostart entries start `program` (a path, its bytes as the
// file system has them) from an entry as it is written: not empty, UTF-8, and none of % " $ `
// \ or a line break or tab in it (GLib refuses a % in such an entry's program, dex the others).
bool autostartProgramIsWritable(const std::string& program);

}  // namespace pets
