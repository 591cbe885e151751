/*
 * Decides at start-up whether this process may go on, by two claims in turn: a lock file, then a
 * name on the session bus. claim() ends at the first one that another process holds and returns an
 * exit code. The constructor only prepares the lock, which is let go when this object is
 * destroyed, so the object has to live as long as the pet runs.
 */
#include "shell/single_instance.h"

#include <QDBusConnectionInterface>
#include <QDBusReply>
#include <QFileInfo>
#include <QStandardPaths>
#include <cstdio>

namespace pets {

namespace {

// The executable's file name of process `pid`; empty when it cannot be read.
QString executableOf(uint pid) {
    return QFileInfo(QFileInfo(QString("/proc/%1/exe").arg(pid)).symLinkTarget()).fileName();
}

}  // namespace

SingleInstance::SingleInstance(const QString& appId, const QString& title)
    : appId_(appId),
      title_(title),
      lock_(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) + "/" + appId +
            ".lock") {
    lock_.setStaleLockTime(0);  // held for as long as the pet runs; stale only once it died
}

std::optional<int> SingleInstance::claim(QDBusConnection& bus) {
    const QByteArray app = appId_.toLocal8Bit();
    if (!lock_.tryLock(0)) {
        // Only this error means that another process holds the file. Other failures, such as a
        // directory that cannot be written, fall through to the bus name.
        if (lock_.error() == QLockFile::LockFailedError) {
            qint64 pid = 0;
            QString host;
            QString name;
            lock_.getLockInfo(&pid, &host, &name);
            std::fprintf(stderr,
                         "%s: %s is already running (process %lld holds %s); not starting "
                         "a second one.\n",
                         app.constData(), qPrintable(title_), static_cast<long long>(pid),
                         qPrintable(lock_.fileName()));
            return 0;
        }
        std::fprintf(stderr,
                     "%s: cannot take the lock file %s; the session bus alone keeps a "
                     "second copy from starting.\n",
                     app.constData(), qPrintable(lock_.fileName()));
    }
    if (!bus.isConnected()) return std::nullopt;
    const QString name = "com.mosswick." + appId_;
    if (bus.registerService(name)) return std::nullopt;
    const QDBusReply<uint> owner = bus.interface()->servicePid(name);
    // 0 when the owner cannot be asked, for example because it left the bus in the meantime; the
    // name then stays empty and the result is 1.
    const uint pid = owner.isValid() ? owner.value() : 0;
    const QString exe = pid ? executableOf(pid) : QString();
    // Relies on the executable's file name being the app id: "nuonuopet" matches
    // /usr/bin/nuonuopet.
    if (exe == appId_) {
        std::fprintf(stderr,
                     "%s: %s is already running (process %u owns %s on the session bus); "
                     "not starting a second one.\n",
                     app.constData(), qPrintable(title_), pid, qPrintable(name));
        return 0;
    }
    std::fprintf(stderr,
                 "%s: the session bus name %s belongs to process %u (%s), which is not "
                 "this pet; not starting. End that process to start %s.\n",
                 app.constData(), qPrintable(name), pid,
                 exe.isEmpty() ? "unknown" : qPrintable(exe), qPrintable(title_));
    return 1;
}

}  // namespace pets
