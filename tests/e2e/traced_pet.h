#pragma once
// A pet app started by an end-to-end test with PETS_TRACE, so its menus and sound cues can be
// read from its output, and the waits of tests that listen on the bus.

#include <QCoreApplication>
#include <QFile>
#include <algorithm>
#include <functional>

#include "tests/e2e/x_session.h"

namespace pets::e2e {

// Polls `condition` with the event loop running (the bus delivers from it).
inline bool until(const std::function<bool()>& condition, std::chrono::milliseconds timeout = 10s) {
    return waitFor(
        [&] {
            QCoreApplication::processEvents();
            return condition();
        },
        timeout);
}

// Whether `pid` has ended (gone, or a zombie nobody reaps).
inline bool ended(qint64 pid) {
    QFile stat(QString("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly)) return true;
    const QByteArray text = stat.readAll();
    return text.mid(text.lastIndexOf(')') + 2, 1) == "Z";
}

// A pet app the test started on `session`, and its windows.
struct PetProcess {
    PetProcess(XSession& x, const QString& exe, QProcessEnvironment env) : session(x) {
        env.insert("PETS_PRINT_READY", "1");
        process = x.start(exe, {}, env);
    }
    // The pet's one shown window; empty while it shows none or more (a welcome, a menu).
    QString window() const {
        const auto windows = session.visibleWindowsOf(process->processId());
        return windows.size() == 1 ? windows.front() : QString();
    }
    // The pet's window once it is the only one shown (a welcome or menu may be on its way
    // out); empty when that does not happen in time.
    QString shownWindow() const {
        QString w;
        waitFor([&] { return !(w = window()).isEmpty(); });
        return w;
    }
    // Whether the app ends within `ms`, or has: Qt may have seen it end while the event loop
    // ran (a finished process makes waitForFinished() answer false).
    bool endsWithin(int ms) {
        return process->state() == QProcess::NotRunning || process->waitForFinished(ms);
    }

    XSession& session;
    QProcess* process = nullptr;
};

// A pet app started by the test, printing its menus and cues.
struct TracedPet : PetProcess {
    TracedPet(XSession& x, const QString& exe, QProcessEnvironment env = {})
        : PetProcess(x, exe, withTrace(std::move(env))) {}
    static QProcessEnvironment withTrace(QProcessEnvironment env) {
        env.insert("PETS_TRACE", "1");
        return env;
    }
    void read() {
        while (process->canReadLine())
            lines.push_back(QString::fromUtf8(process->readLine()).trimmed());
    }
    bool printed(const std::function<bool(const QString&)>& match) {
        read();
        return std::any_of(lines.begin(), lines.end(), match);
    }
    QString lastMenu() {
        read();
        for (auto it = lines.rbegin(); it != lines.rend(); ++it)
            if (it->startsWith("menu ")) return *it;
        return {};
    }
    // The partner entry of the latest menu shows the partner as running.
    bool seesPartner() {
        const QStringList entries = lastMenu().split('|');
        return entries.size() > 4 && entries[4].startsWith("找") &&
               !entries[4].contains("没在运行");
    }

    std::vector<QString> lines;
};

}  // namespace pets::e2e
