#pragma once
// One pet of each kind per user. A pet takes the lock file <runtime dir>/<app>.lock always, and
// the name com.mosswick.<app> on the session bus when there is one (its partner hears it by
// that name); it starts only with both, so a copy started without a bus, or after the bus
// daemon died, never runs beside one that has it.

#include <QDBusConnection>
#include <QLockFile>
#include <QString>
#include <optional>

namespace pets {

class SingleInstance {
  public:
    // appId: e.g. "nuonuopet"; title: the pet's name, for messages.
    SingleInstance(const QString& appId, const QString& title);

    // Takes the lock file and, when `bus` is connected, the pet's bus name. None when this
    // copy may start; else the exit code, after saying on stderr why it does not start:
    // 0 when another copy of this pet runs, 1 when the bus name belongs to something else.
    std::optional<int> claim(QDBusConnection& bus);

  private:
    QString appId_;
    QString title_;
    QLockFile lock_;
};

}  // namespace pets
