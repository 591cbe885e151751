/*
 * Prepares the private surroundings of end-to-end processes and keeps those processes until they
 * are ended. The helpers change an environment or the settings on disk, so they must run before
 * start(), which gives the process its own copy of the environment. The group owns each QProcess
 * and hands out a plain pointer, valid as long as the group lives; endAll() stops the processes
 * but keeps their objects.
 */
#include "tests/e2e/test_processes.h"

#include <QDir>
#include <QFile>
#include <QSettings>

#include "tests/e2e/x_session.h"

#include "app/settings_store.h"

namespace pets::e2e {

QString firstLine(QProcess& process) {
    waitFor([&] {
        process.waitForReadyRead(50);
        // A process that ended without a newline also stops the wait, and readLine() then returns
        // what it left.
        return process.canReadLine() || process.state() == QProcess::NotRunning;
    });
    return QString::fromUtf8(process.readLine()).trimmed();
}

void usePrivateHome(QProcessEnvironment& env, const QString& home) {
    for (const char* dir : {"config", "data", "cache", "runtime"})
        QDir(home).mkdir(dir);
    QFile::setPermissions(home + "/runtime",
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    env.insert("HOME", home);
    env.insert("XDG_CONFIG_HOME", home + "/config");
    env.insert("XDG_DATA_HOME", home + "/data");
    env.insert("XDG_CACHE_HOME", home + "/cache");
    env.insert("XDG_RUNTIME_DIR", home + "/runtime");
}

void markWelcomeShown(const QString& configHome, const QString& appId) {
    QDir().mkpath(configHome + "/mosswick");
    QSettings settings(configHome + "/mosswick/" + appId + ".ini", QSettings::IniFormat);
    settings.setValue(Settings::kWelcomeShown, true);
    settings.sync();
}

void useTheCLocale(QProcessEnvironment& env) {
    // These take precedence over LANG, so any left set would defeat the value below.
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        env.remove(name);
    env.insert("LANG", "C.UTF-8");
}

ProcessGroup::~ProcessGroup() {
    endAll();
}

void ProcessGroup::endAll() {
    for (auto it = processes_.rbegin(); it != processes_.rend(); ++it) {
        QProcess& p = **it;
        if (p.state() == QProcess::NotRunning) continue;
        p.terminate();
        if (!p.waitForFinished(3000)) {
            p.kill();
            p.waitForFinished(3000);
        }
    }
}

QProcess* ProcessGroup::start(const QString& program, const QStringList& args,
                              const QProcessEnvironment& env, const QProcessEnvironment& extra) {
    QProcessEnvironment all = env;
    // On a shared key `extra` wins over `env`.
    for (const QString& key : extra.keys())
        all.insert(key, extra.value(key));
    auto process = std::make_unique<QProcess>();
    process->setProcessEnvironment(all);
    process->setProcessChannelMode(QProcess::SeparateChannels);
    process->start(program, args);
    process->waitForStarted(5000);
    // Growing the vector moves the owning pointers, not the processes, so pointers returned
    // earlier stay valid.
    processes_.push_back(std::move(process));
    return processes_.back().get();
}

}  // namespace pets::e2e
