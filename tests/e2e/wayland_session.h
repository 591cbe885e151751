#pragma once
// A private Wayland desktop for end-to-end tests: a headless compositor with Xwayland (sway,
// run as the unprivileged user pets-e2e when the test runs as root, since sway refuses root;
// mutter, GNOME Shell with the pets' extension on and a private system bus of its own, or
// KWin), a private D-Bus session bus, private XDG directories, and the user's hands: a pointer
// and a keyboard driven through the compositor (sway: the test's own virtual pointer and
// virtual keyboard, on the seat from the start; mutter and GNOME Shell: mutter's remote
// desktop interface on the bus; KWin: its fake input, through a client of the tests' own).
// Everything started here is ended by PID when the session goes.

#include <QDBusConnection>
#include <QPoint>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSize>
#include <QString>
#include <QTemporaryDir>
#include <memory>
#include <vector>

#include "tests/e2e/test_processes.h"
#include "tests/e2e/x_tools.h"

namespace pets::e2e {

class WaylandSession {
  public:
    enum class Compositor { sway, mutter, gnomeShell, kwin };

    // `extensionOn`: under GNOME Shell, whether the pets' extension is turned on.
    explicit WaylandSession(Compositor compositor, bool extensionOn = true);
    ~WaylandSession();
    WaylandSession(const WaylandSession&) = delete;
    WaylandSession& operator=(const WaylandSession&) = delete;

    bool ready() const { return failure_.isEmpty(); }
    QString failure() const { return failure_; }  // why the session is not ready
    QSize screen() const { return screen_; }
    // The environment of a client: DISPLAY (Xwayland), WAYLAND_DISPLAY, the bus, XDG folders.
    QProcessEnvironment environment() const { return env_; }
    QString configHome() const { return home_.path() + "/config"; }

    // Starts a program on this desktop; it is ended with the session.
    QProcess* start(const QString& program, const QStringList& args,
                    const QProcessEnvironment& extra = {});
    std::vector<QString> visibleWindowsOf(qint64 pid) const;  // X windows, on Xwayland
    Geometry geometry(const QString& window) const;

    // The user's hands; each returns once the compositor has taken the input.
    bool pointTo(int x, int y);
    // A one-point move to the right and back, as a hand resting on the mouse makes.
    bool nudge();
    bool click(const QString& button);  // "left" or "right"
    bool type(const QString& text);     // lower-case letters
    bool pressEscape();

  private:
    QString startSway();
    // mutter's own or GNOME Shell (`program`), with a virtual monitor.
    QString startMutter(const QString& program);
    QString startKWin();
    // GNOME Shell's surroundings: a system bus of its own, the extension installed (and on).
    QString prepareGnomeShell(bool extensionOn);
    // Sends one command line to a virtual device and waits for its "ok".
    static bool ask(QProcess& device, const QString& command);
    bool remote(const QString& method, const QVariantList& args);

    Compositor compositor_;
    QTemporaryDir home_;
    QTemporaryDir swayHome_;  // sway's own HOME and XDG_RUNTIME_DIR, owned by its user
    QProcessEnvironment env_;
    QSize screen_;
    ProcessGroup processes_;                 // declared after the folders: ended before they go
    QPoint pointer_;                         // where pointTo() last put the pointer
    QProcess* compositorProcess_ = nullptr;  // mutter or GNOME Shell: its log on a failure
    QProcess* virtualPointer_ = nullptr;
    QProcess* virtualKeyboard_ = nullptr;
    QProcess* fakeInput_ = nullptr;  // KWin's
    std::unique_ptr<QDBusConnection> bus_;
    QString remoteSession_;  // mutter's remote desktop session object
    QString failure_;
};

}  // namespace pets::e2e
