/*
 * Picks the settings folder from two environment variables, read afresh on each call, without
 * checking that the folder exists.
 */
#include "shell/config_home.h"

#include <QDir>

namespace pets {

std::optional<QString> configHome() {
    const QString xdg = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (QDir::isAbsolutePath(xdg)) return xdg;
    const QString home = qEnvironmentVariable("HOME");
    if (QDir::isAbsolutePath(home) && home != "/") return home + "/.config";
    return std::nullopt;
}

}  // namespace pets
