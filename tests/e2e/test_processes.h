#pragma once
// What an end-to-end desktop is made of: the processes it starts, ended by PID (the last
// started first) when it goes, and the private home their environment points at.

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace pets::e2e {

// The first line a process prints, waiting at most 10 s; empty when none came.
QString firstLine(QProcess& process);

// Points `env`'s HOME and XDG folders (config, data, cache and a private runtime folder)
// into `home`, and makes them.
void usePrivateHome(QProcessEnvironment& env, const QString& home);
// Writes into the pet `appId`'s ("nuonuopet") settings in the private `configHome` that it has
// shown its welcome.
void markWelcomeShown(const QString& configHome, const QString& appId);

// The C locale, whatever the machine's: the pets speak their Chinese (a test that wants another
// language sets LANG).
void useTheCLocale(QProcessEnvironment& env);

class ProcessGroup {
  public:
    ProcessGroup() = default;
    ~ProcessGroup();
    ProcessGroup(const ProcessGroup&) = delete;
    ProcessGroup& operator=(const ProcessGroup&) = delete;

    // Starts `program` in `env` with `extra` added (its output read apart); it is ended with
    // the group.
    QProcess* start(const QString& program, const QStringList& args, const QProcessEnvironment& env,
                    const QProcessEnvironment& extra = {});
    // Ends every process started, the last first (SIGTERM, then SIGKILL after 3 s).
    void endAll();

  private:
    std::vector<std::unique_ptr<QProcess>> processes_;
};

}  // namespace pets::e2e
