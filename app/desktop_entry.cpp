#include "app/desktop_entry.h"

#include <sstream>
#include <string_view>

namespace pets {

namespace {

// The raw value of `wanted` in [Desktop Entry]; none when the group or the key is missing.
std::optional<std::string> rawValue(const std::string& text, std::string_view wanted) {
    std::istringstream lines(text);
    std::string line;
    bool inEntry = false;
    while (std::getline(lines, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line.front() == '#') continue;
        if (line.front() == '[') {
            inEntry = line == "[Desktop Entry]";
            continue;
        }
        const std::size_t eq = line.find('=');
        if (!inEntry || eq == std::string::npos) continue;
        const std::string_view key = std::string_view(line).substr(0, eq);
        if (key.substr(0, key.find_last_not_of(' ') + 1) != wanted) continue;
        const std::size_t start = line.find_first_not_of(' ', eq + 1);
        return start == std::string::npos ? std::string() : line.substr(start);
    }
    return std::nullopt;
}

// Whether `text` is valid UTF-8 (no overlong forms, surrogates or values past U+10FFFF).
bool validUtf8(const std::string& text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        const int length = byte < 0x80           ? 1
                           : (byte >> 5) == 0x6  ? 2
                           : (byte >> 4) == 0xe  ? 3
                           : (byte >> 3) == 0x1e ? 4
                                                 : 0;
        if (length == 0 || i + length > text.size()) return false;
        char32_t code = length == 1 ? byte : byte & (0x7f >> length);
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next >> 6) != 0x2) return false;
            code = (code << 6) | (next & 0x3f);
        }
        static constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code < kLeast[length] || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff))
            return false;
        i += length;
    }
    return true;
}

// Undoes the escapes of a string value: \s \n \t \r \\.
std::string unescapeValue(const std::string& value) {
    std::string out;
    for (std::size_t i = 0; i < value.size(); ++i) {
        const char next = i + 1 < value.size() ? value[i + 1] : '\0';
        // A backslash before another character, or at the very end, is kept, so \$ reaches split()
        // intact.
        const char* escaped = value[i] != '\\' ? nullptr
                              : next == 's'    ? " "
                              : next == 'n'    ? "\n"
                              : next == 't'    ? "\t"
                              : next == 'r'    ? "\r"
                              : next == '\\'   ? "\\"
                                               : nullptr;
        if (escaped) {
            out += escaped;
            // Skipping the second character too keeps \\n from turning into a newline: it yields a
            // backslash and an n.
            ++i;
        } else {
            out += value[i];
        }
    }
    return out;
}

struct Word {
    std::string text;
    bool fieldCodeOnly = true;  // nothing but field codes, so dropped when empty
};

// Splits the command at unquoted spaces; none for an unterminated quote or an unknown code.
std::optional<std::vector<Word>> split(const std::string& command) {
    static const std::string_view kFieldCodes = "fFuUickdDnNvm";
    std::vector<Word> words;
    std::optional<Word> word;
    for (std::size_t i = 0; i < command.size(); ++i) {
        const char ch = command[i];
        if (ch == ' ' || ch == '\t') {
            if (word) words.push_back(*word);
            word.reset();
            continue;
        }
        if (!word) word = Word{};
        if (ch == '"') {
            word->fieldCodeOnly = false;
            for (++i; i < command.size() && command[i] != '"'; ++i) {
                const char next = i + 1 < command.size() ? command[i + 1] : '\0';
                const bool escaped = command[i] == '\\' && std::string_view("\"`$\\").find(next) !=
                                                               std::string_view::npos;
                if (escaped || (command[i] == '%' && next == '%')) ++i;
                word->text += command[i];
            }
            if (i >= command.size()) return std::nullopt;
        } else if (ch == '%') {
            const char code = i + 1 < command.size() ? command[++i] : '\0';
            if (code == '%') {
                word->text += '%';
                word->fieldCodeOnly = false;
            } else if (kFieldCodes.find(code) == std::string_view::npos) {
                return std::nullopt;
            }
        } else {
            word->text += ch;
            word->fieldCodeOnly = false;
        }
    }
    if (word) words.push_back(*word);
    return words;
}

// One argument as the Exec key's quoting rules want it (before the string escapes).
std::string quoteArgument(const std::string& arg) {
    static const std::string_view kReserved = " \t\n\"'\\><~|&;$*?#()`";
    std::string out;
    // An empty argument needs the quotes, or it would vanish among the separating spaces.
    const bool quoted = arg.empty() || arg.find_first_of(kReserved) != std::string::npos;
    if (quoted) out += '"';
    for (const char ch : arg) {
        if (quoted && std::string_view("\"`$\\").find(ch) != std::string_view::npos) out += '\\';
        out += ch;
        if (ch == '%') out += '%';
    }
    if (quoted) out += '"';
    return out;
}

// Applies the string escapes of a desktop entry value.
std::string escapeValue(const std::string& value) {
    std::string out;
    for (const char ch : value) {
        switch (ch) {
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\r':
                out += "\\r";
                break;
            default:
                out += ch;
        }
    }
    return out;
}

}  // namespace

std::string desktopEntryExec(const std::vector<std::string>& command) {
    std::string line;
    for (const std::string& arg : command) {
        if (!line.empty()) line += ' ';
        line += quoteArgument(arg);
    }
    return escapeValue(line);
}

std::string autostartEntryText(const AutostartEntry& entry) {
    return "[Desktop Entry]\n"
           "Type=Application\n"
           "Name=" +
           escapeValue(entry.name) +
           "\n"
           "Comment=" +
           escapeValue(entry.comment) +
           "\n"
           "Icon=" +
           escapeValue(entry.icon) +
           "\n"
           "Exec=" +
           desktopEntryExec({entry.program}) +
           "\n"
           "TryExec=" +
           escapeValue(entry.program) +
           "\n"
           "Terminal=false\n"
           "StartupNotify=false\n"
           "X-GNOME-Autostart-enabled=true\n";
}

std::optional<std::string> desktopEntryValue(const std::string& entryText, const std::string& key) {
    const std::optional<std::string> raw = rawValue(entryText, key);
    if (!raw) return std::nullopt;
    return unescapeValue(*raw);
}

bool autostartProgramIsWritable(const std::string& program) {
    return !program.empty() && validUtf8(program) &&
           program.find_first_of("%\"$`\\\n\r\t") == std::string::npos;
}

std::optional<std::vector<std::string>> desktopEntryCommand(const std::string& entryText) {
    const std::optional<std::string> exec = rawValue(entryText, "Exec");
    if (!exec) return std::nullopt;
    const std::optional<std::vector<Word>> words = split(unescapeValue(*exec));
    if (!words) return std::nullopt;
    std::vector<std::string> command;
    for (const Word& w : *words) {
        if (!(w.fieldCodeOnly && w.text.empty())) command.push_back(w.text);
    }
    if (command.empty() || command.front().empty()) return std::nullopt;
    return command;
}

}  // namespace pets
