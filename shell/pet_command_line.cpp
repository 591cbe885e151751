/*
 * Goes through the arguments before the pet starts and carries out the first option it knows,
 * giving an exit code; with none, the pet starts. Two of the options are requests to a pet already
 * running, sent through pet_control, whose answers become messages on stderr and exit codes. Code
 * 0 means the request was dealt with, 1 that the pet could not be reached or declined, and 2 that
 * the command line itself was wrong.
 */
#include "shell/pet_command_line.h"

#include <QCoreApplication>
#include <cstdio>
#include <cstring>

#include "shell/pet_control.h"

namespace pets {

namespace {

// The stream is the caller's choice: stdout when the help was asked for, stderr when it follows an
// unknown option.
void printUsage(std::FILE* to, const QString& appId, const QString& title) {
    std::fprintf(to, "Usage: %s [--quit | --react POSE | --help | --version]\n",
                 qUtf8Printable(appId));
    std::fprintf(to,
                 "Starts %s, the desktop pet (one for each user: a second start ends at once).\n",
                 qUtf8Printable(title));
    std::fprintf(to,
                 "  --quit     asks the running %s to say goodbye and end, as its menu's "
                 "\"退出\" does\n",
                 qUtf8Printable(title));
    std::fprintf(to,
                 "  --react POSE  asks the running %s to play its pose POSE (happy, dance, "
                 "confetti, ...) with its sound, as its menu's \"动作\" does; not while it "
                 "sleeps\n",
                 qUtf8Printable(title));
    std::fprintf(to,
                 "  --help     prints this and ends\n"
                 "  --version  prints the version and ends\n");
}

int quitTheRunningPet(int argc, char** argv, const QString& appId, const QString& title) {
    QCoreApplication app(argc, argv);  // the bus connection needs one; no display
    QString why;
    // Here why is filled only for the failed answer, so only that case prints it.
    switch (askPetToQuit("com.mosswick." + appId, &why)) {
        case QuitAnswer::quitting:
            return 0;
        case QuitAnswer::notRunning:
            std::fprintf(stderr, "%s: %s is not running in this session.\n", qUtf8Printable(appId),
                         qUtf8Printable(title));
            return 1;
        case QuitAnswer::failed:
            std::fprintf(stderr, "%s: %s did not take the request to quit: %s\n",
                         qUtf8Printable(appId), qUtf8Printable(title), qUtf8Printable(why));
            return 1;
    }
    // Reached only by a value outside the enumerators; it counts as a failure.
    return 1;
}

int askTheRunningPetToReact(int argc, char** argv, const QString& appId, const QString& title,
                            const QString& pose) {
    QCoreApplication app(argc, argv);  // the bus connection needs one; no display
    QString why;
    switch (askPetToReact("com.mosswick." + appId, pose, &why)) {
        case ReactAnswer::played:
            return 0;
        case ReactAnswer::asleep:
            std::fprintf(stderr, "%s: %s is asleep and sleeps on.\n", qUtf8Printable(appId),
                         qUtf8Printable(title));
            // A sleeping pet took the request and answered it, so this is a success for the
            // calling script, though stderr says that no pose was played.
            return 0;
        case ReactAnswer::notRunning:
            std::fprintf(stderr, "%s: %s is not running in this session.\n", qUtf8Printable(appId),
                         qUtf8Printable(title));
            return 1;
        case ReactAnswer::refused:
            std::fprintf(stderr, "%s: %s did not react: %s\n", qUtf8Printable(appId),
                         qUtf8Printable(title), qUtf8Printable(why));
            return 1;
    }
    return 1;
}

}  // namespace

std::optional<int> runCommandLine(int argc, char** argv, const QString& appId,
                                  const QString& title) {
    // The first match ends the loop, so "--help --quit" prints the help and leaves the running pet
    // alone.
    for (int i = 1; i < argc; ++i) {
        const char* option = argv[i];
        if (std::strcmp(option, "--help") == 0) {
            printUsage(stdout, appId, title);
            return 0;
        }
        if (std::strcmp(option, "--version") == 0) {
            std::printf("%s %s\n", qUtf8Printable(appId), PETS_VERSION);
            return 0;
        }
        if (std::strcmp(option, "--quit") == 0) return quitTheRunningPet(argc, argv, appId, title);
        if (std::strcmp(option, "--react") == 0) {
            // The pose is the argument right after the option, so "--react" in last place has none
            // and ends with 2 before any bus call.
            if (i + 1 >= argc) {
                std::fprintf(stderr, "%s: --react needs the name of a pose\n",
                             qUtf8Printable(appId));
                return 2;
            }
            return askTheRunningPetToReact(argc, argv, appId, title,
                                           QString::fromLocal8Bit(argv[i + 1]));
        }
        // Only two dashes make an option unknown here. "-platform xcb" passes through both turns
        // of the loop untouched and reaches Qt.
        if (std::strncmp(option, "--", 2) == 0) {
            std::fprintf(stderr, "%s: unknown option %s\n", qUtf8Printable(appId), option);
            printUsage(stderr, appId, title);
            return 2;
        }
    }
    return std::nullopt;
}

}  // namespace pets
