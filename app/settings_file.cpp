/*
 * Turns the text of boolean switches into a map and back. The parser cuts one line at a time off
 * the front of the text, trims it and gives up on the whole text at the first line it cannot take,
 * so a caller never gets half the switches. The formatter writes the keys in the map's sorted
 * order.
 */
#include "app/settings_file.h"

namespace pets {

namespace {

std::string_view trimmed(std::string_view s) {
    // With '\r' in the set, a CR-LF line loses its '\r' here.
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

bool isKey(std::string_view key) {
    if (key.empty()) return false;
    for (const char ch : key) {
        const bool ok = (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') ||
                        (ch >= '0' && ch <= '9') || ch == '.' || ch == '_' || ch == '-';
        if (!ok) return false;
    }
    return true;
}

}  // namespace

std::optional<SettingsValues> parseSettingsFile(std::string_view text) {
    SettingsValues values;
    bool inGeneral = false;
    while (!text.empty()) {
        const auto end = text.find('\n');
        const std::string_view line = trimmed(text.substr(0, end));
        // A last line without '\n' leaves an empty view, which ends the loop.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (line.empty()) continue;
        if (line == "[General]") {
            inGeneral = true;
            continue;
        }
        const auto eq = line.find('=');
        if (!inGeneral || eq == std::string_view::npos) return std::nullopt;
        const std::string_view key = trimmed(line.substr(0, eq));
        const std::string_view value = trimmed(line.substr(eq + 1));
        if (!isKey(key) || (value != "true" && value != "false")) return std::nullopt;
        // A key given twice keeps its last value.
        values[std::string(key)] = value == "true";
    }
    return values;
}

std::string formatSettingsFile(const SettingsValues& values) {
    std::string text = "[General]\n";
    for (const auto& [key, value] : values)
        text += key + (value ? "=true\n" : "=false\n");
    return text;
}

}  // namespace pets
