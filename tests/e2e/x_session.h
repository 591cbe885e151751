#pragma once
// A private desktop for end-to-end tests: an Xvfb server on a free display, openbox, a private
// D-Bus session bus and private XDG directories. Everything started here is ended by PID
// when the session goes.

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>
#include <chrono>
#include <functional>
#include <memory>
#include <vector>

#include "tests/e2e/test_processes.h"
#include "tests/e2e/x_tools.h"

namespace pets::e2e {

using namespace std::chrono_literals;

// Polls `condition` every 20 ms until it holds or `timeout` passes; returns its last value.
bool waitFor(const std::function<bool()>& condition, std::chrono::milliseconds timeout = 10s);

class XSession {
  public:
    static constexpr int kWidth = 1280;
    static constexpr int kHeight = 800;

    // A desktop of one `width` × `height` screen, with openbox unless `windowManager` is false;
    // `serverArgs` go to Xvfb as well.
    explicit XSession(bool windowManager = true, int width = kWidth, int height = kHeight,
                      const QStringList& serverArgs = {});
    ~XSession();
    XSession(const XSession&) = delete;
    XSession& operator=(const XSession&) = delete;

    bool ready() const { return ready_; }
    // The environment of a process on this desktop: DISPLAY, the bus, XDG directories.
    QProcessEnvironment environment() const { return env_; }
    QString configHome() const { return home_.path() + "/config"; }

    // Starts a program on this desktop; it is ended with the session.
    QProcess* start(const QString& program, const QStringList& args,
                    const QProcessEnvironment& extra = {});
    // Ends the session's bus daemon, as when it crashes; the environment keeps its address.
    void stopBus();
    // On a desktop made without a window manager: starts `command` as its window manager;
    // true once it manages the screen (it has named itself on the root window).
    bool startWindowManager(const QStringList& command);
    // Runs a command to its end (at most 10 s) and returns its standard output.
    QString run(const QString& program, const QStringList& args) const;

    // X11 helpers through xdotool / xprop.
    std::vector<QString> visibleWindowsOf(qint64 pid) const;
    Geometry geometry(const QString& window) const;
    QString property(const QString& window, const QString& name) const;
    void xdotool(const QStringList& args) const { run("xdotool", args); }

  private:
    QTemporaryDir home_;
    QProcessEnvironment env_;
    ProcessGroup processes_;
    bool ready_ = false;
    QProcess* bus_ = nullptr;
};

}  // namespace pets::e2e
