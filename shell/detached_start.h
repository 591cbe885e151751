#pragma once
// Starting other programs the way a desktop starts an app: detached from this process, with
// no shell, with standard input and output on the null device (an inherited output would
// hang whoever reads ours), standard error inherited (so the started app's notices reach
// where ours do: under a systemd user session, the journal), and without this process's
// startup-notification or activation token, so the started app does not take the focus.

#include <QString>
#include <QStringList>
#include <optional>

namespace pets {

// Starts `command` (the program, then its arguments). Returns at once; false when the
// program could not be started.
bool startDetached(const QStringList& command);

// The command that starts the app bundle at `bundleDir`: the executable named by
// "Executable" in the [Bundle] group of its bundle.ini, which must be a plain file name inside
// the bundle. None when there is no such name.
std::optional<QStringList> bundleCommand(const QString& bundleDir);

}  // namespace pets
