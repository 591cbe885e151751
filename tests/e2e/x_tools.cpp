/*
 * Runs command-line tools and turns their text output into values. The window helpers both go
 * through runIn, which blocks until the tool ends. Empty output becomes an empty list or an
 * all-zero Geometry, so callers see no separate error.
 */
#include "tests/e2e/x_tools.h"

#include <QProcess>

namespace pets::e2e {

QString runIn(const QProcessEnvironment& env, const QString& program, const QStringList& args) {
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(program, args);
    // A tool still running after 10 s is killed and waited for, so it does not outlive the call;
    // what it printed until then is still returned.
    if (!process.waitForFinished(10000)) {
        process.kill();
        process.waitForFinished();
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

std::vector<QString> visibleWindowsOf(const QProcessEnvironment& env, qint64 pid) {
    std::vector<QString> out;
    const QString ids =
        runIn(env, "xdotool", {"search", "--onlyvisible", "--pid", QString::number(pid)});
    for (const QString& id : ids.split('\n', Qt::SkipEmptyParts))
        out.push_back(id.trimmed());
    return out;
}

Geometry windowGeometry(const QProcessEnvironment& env, const QString& window) {
    Geometry g;
    const QString shell = runIn(env, "xdotool", {"getwindowgeometry", "--shell", window});
    for (const QString& line : shell.split('\n', Qt::SkipEmptyParts)) {
        const QStringList kv = line.split('=');
        // Lines look like X=40. Names not matched below are ignored, and a missing one leaves its
        // field at 0.
        if (kv.size() != 2) continue;
        const int v = kv[1].toInt();
        if (kv[0] == "X") g.x = v;
        if (kv[0] == "Y") g.y = v;
        if (kv[0] == "WIDTH") g.width = v;
        if (kv[0] == "HEIGHT") g.height = v;
    }
    return g;
}

}  // namespace pets::e2e
