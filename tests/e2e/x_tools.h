#pragma once
// X11 questions a test asks of a desktop through xdotool, in that desktop's environment
// (DISPLAY and the rest).

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <vector>

namespace pets::e2e {

struct Geometry {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const Geometry&) const = default;
};

// Runs a command to its end (at most 10 s) and returns its standard output.
QString runIn(const QProcessEnvironment& env, const QString& program, const QStringList& args);
// The visible X windows of process `pid`.
std::vector<QString> visibleWindowsOf(const QProcessEnvironment& env, qint64 pid);
Geometry windowGeometry(const QProcessEnvironment& env, const QString& window);

}  // namespace pets::e2e
