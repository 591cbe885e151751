// The command line of a desktop entry, split without a shell.
#include <gtest/gtest.h>

#include "app/desktop_entry.h"

namespace pets {
namespace {

using Command = std::vector<std::string>;

// Wraps `exec` in the smallest entry that can be read, so each case runs through the file's string
// escapes, the quoting and the field codes together. The text goes in raw: backslashes must
// already stand as they would in a file.
std::optional<Command> commandOf(const std::string& exec) {
    return desktopEntryCommand("[Desktop Entry]\nType=Application\nExec=" + exec + "\n");
}

TEST(DesktopEntry, SplitsQuotesAndDropsFieldCodes) {
    // Two passes undo the escapes: first the string's, then those inside quotes. Four backslashes
    // become two, then one. In `\\r` the first pass leaves `\r`, which the second keeps, as r is
    // not an escapable character there. An escape unknown to the first pass, such as `\"`, reaches
    // the second unchanged.
    const std::vector<std::pair<std::string, Command>> cases = {
        {R"("/opt/pets/朵朵桌宠.app/duoduopet")", {"/opt/pets/朵朵桌宠.app/duoduopet"}},
        {"duoduopet %U", {"duoduopet"}},
        {"pet  --a   b %f %F %u %i %c %k", {"pet", "--a", "b"}},
        {R"("/my apps/pet" "two words")", {"/my apps/pet", "two words"}},
        {R"("/a/p\"q\\r\$s\`t")", {R"(/a/p"q\r$s`t)"}},
        {R"("/a/\x")", {R"(/a/\x)"}},  // only " ` $ \ are escaped inside quotes
        {"pet 100%%", {"pet", "100%"}},
        {"pet --file=%f", {"pet", "--file="}},
        {R"(pet "")", {"pet", ""}},                // an empty quoted argument stays
        {R"("/a/b\sc")", {"/a/b c"}},              // the string escape \s is a space …
        {R"(/a/b\sc)", {"/a/b", "c"}},             // … which splits when not quoted
        {R"("/a/b\\\\c")", {R"(/a/b\c)"}},         // four backslashes make one, quoted
        {R"("/a/100%%")", {"/a/100%"}},            // "%%" is a percent sign in quotes too
        {"pet;rm -rf /", {"pet;rm", "-rf", "/"}},  // no shell: just words
    };
    // An empty optional equals no command, so a line wrongly refused fails here too.
    for (const auto& [exec, command] : cases)
        EXPECT_EQ(commandOf(exec), command) << exec;
}

TEST(DesktopEntry, WritesACommandSoThatItReadsBackAsItWas) {
    // Writing runs the two passes backwards: a quote in an argument becomes `\"`, then `\\"`,
    // while a backslash doubles twice into four. A percent sign is doubled but does not by itself
    // call for quotes; a space does. A newline must be written as `\n`, since a real one would end
    // the Exec line.
    const std::vector<std::pair<Command, std::string>> cases = {
        {{"/usr/bin/nuonuopet"}, "/usr/bin/nuonuopet"},
        {{"/home/u/my pets/糯糯桌宠.app/nuonuopet"}, R"("/home/u/my pets/糯糯桌宠.app/nuonuopet")"},
        {{"/opt/朵朵桌宠.app/duoduopet"}, "/opt/朵朵桌宠.app/duoduopet"},
        {{"/a/b\\c"}, R"("/a/b\\\\c")"},  // the desktop entry format's four backslashes
        {{"/a/\"q\"/$x/`y`"}, R"("/a/\\"q\\"/\\$x/\\`y\\`")"},
        {{"/a/100%"}, "/a/100%%"},
        {{"/a/100% sure"}, R"("/a/100%% sure")"},
        {{"/a/it's"}, R"("/a/it's")"},
        {{"/a/tab\there"}, R"("/a/tab\there")"},
        {{"/a/new\nline"}, R"("/a/new\nline")"},
        {{"/a/~;&|<>*?#()"}, R"x("/a/~;&|<>*?#()")x"},
        {{"pet", "", "two words"}, R"(pet "" "two words")"},
    };
    for (const auto& [command, exec] : cases) {
        // The exact text pins the format for other readers; the round trip below would also pass
        // if writer and reader shared a mistake.
        EXPECT_EQ(desktopEntryExec(command), exec) << command.front();
        EXPECT_EQ(commandOf(desktopEntryExec(command)), command) << command.front();
    }
}

TEST(DesktopEntry, AnAutostartEntryStartsItsProgram) {
    const std::string text = autostartEntryText({"糯糯", "桌面宠物糯糯", "com.mosswick.nuonuopet",
                                                 "/home/u/my pets/糯糯桌宠.app/nuonuopet"});
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // check.
    EXPECT_EQ(text.rfind("[Desktop Entry]\nType=Application\nName=糯糯\n", 0), 0u) << text;
    EXPECT_NE(text.find("\nIcon=com.mosswick.nuonuopet\n"), std::string::npos) << text;
    // TryExec holds a bare path, not a command line, so its space stays unquoted.
    EXPECT_NE(text.find("\nTryExec=/home/u/my pets/糯糯桌宠.app/nuonuopet\n"), std::string::npos)
        << text;
    EXPECT_EQ(desktopEntryCommand(text), Command{"/home/u/my pets/糯糯桌宠.app/nuonuopet"});
}

TEST(DesktopEntry, RefusesWhatCannotBeRunAsWritten) {
    // In order: an open quote, an unknown field code, a percent sign with nothing after it, and
    // three lines that leave no program to run once codes and spaces are gone.
    for (const std::string exec : {R"("/a/unterminated)", "pet %z", "pet %", "%U", "", "  "})
        EXPECT_FALSE(commandOf(exec)) << exec;
}

TEST(DesktopEntry, ReadsExecOnlyFromTheDesktopEntryGroup) {
    // Carriage returns and spaces around the equals sign must not end up in the command.
    EXPECT_EQ(desktopEntryCommand("# comment\n[Desktop Entry]\r\nName=Pet\r\nExec = /bin/pet\r\n"),
              Command{"/bin/pet"});
    // Neither an earlier group's Exec, nor a localized key, nor a key merely ending in Exec may be
    // taken.
    EXPECT_EQ(desktopEntryCommand("[Desktop Action new]\nExec=/bin/other\n"
                                  "[Desktop Entry]\nExec[de]=/bin/de\nTryExec=/bin/try\n"
                                  "Exec=/bin/pet\n"),
              Command{"/bin/pet"});
    EXPECT_FALSE(desktopEntryCommand("[Desktop Entry]\nName=Pet\n[Desktop Action x]\nExec=/x\n"));
    EXPECT_FALSE(desktopEntryCommand("Exec=/bin/pet\n"));
    EXPECT_FALSE(desktopEntryCommand(""));
}

TEST(DesktopEntry, ReadsAKeyOfTheDesktopEntryGroupUnescaped) {
    // The other group's Hidden comes first with the opposite value, so a search that ignored
    // groups would answer false.
    const std::string text =
        "[Desktop Action x]\nHidden=false\n[Desktop Entry]\nHidden = true\nComment=a\\sb\n";
    EXPECT_EQ(desktopEntryValue(text, "Hidden"), "true");
    EXPECT_EQ(desktopEntryValue(text, "Comment"), "a b");
    EXPECT_EQ(desktopEntryValue(text, "X-GNOME-Autostart-enabled"), std::nullopt);
}

// What GLib's and dex's runners start as written, by the bytes of the path.
TEST(DesktopEntry, AnAutostartProgramMustBeWritableForTheCommonRunners) {
    // Stricter than the round trip above: percent signs, quotes, dollars, backticks, backslashes
    // and newlines can be written and read back, yet are refused here. Spaces, apostrophes and
    // valid UTF-8 pass.
    const std::vector<std::pair<std::string, bool>> cases = {
        {"/usr/bin/nuonuopet", true},
        {"/home/u/我的 'pets' 桌宠/糯糯桌宠.app/nuonuopet", true},
        {"/home/u/100%/nuonuopet", false},
        {"/home/u/\"q\"/nuonuopet", false},
        {"/home/u/$HOME/nuonuopet", false},
        {"/home/u/`x`/nuonuopet", false},
        {"/home/u/a\\b/nuonuopet", false},
        {"/home/u/a\nb/nuonuopet", false},
        {"/home/u/caf\xe9/nuonuopet", false},       // Latin-1, not UTF-8
        {"/home/u/\xc0\xaf/nuonuopet", false},      // an overlong "/"
        {"/home/u/\xed\xa0\x80/nuonuopet", false},  // a surrogate
        {"/home/u/\xe6\x88/nuonuopet", false},      // a cut character
        {"", false},
    };
    for (const auto& [program, writable] : cases)
        EXPECT_EQ(autostartProgramIsWritable(program), writable) << program;
}

}  // namespace
}  // namespace pets
