#pragma once
// Our KWin script (bridges/kwin/pointer_bridge.js, built into the app), run inside KWin for as
// long as the pet runs on a Plasma Wayland session: KWin then reports the pointer to the pet's
// CompositorBridge. Loaded through KWin's scripting interface (org.kde.KWin, /Scripting) under
// the pet's bus name, from a copy in the user's runtime folder that names the pet; unloaded,
// and the copy removed, when the pet ends. A script left by a pet that did not end cleanly is
// replaced.

#include <QDBusConnection>
#include <QString>

namespace pets {

class KWinScript {
  public:
    // Loads the script for the pet that owns `petBusName`, when KWin is on `bus`.
    KWinScript(QDBusConnection bus, const QString& petBusName);
    ~KWinScript();
    KWinScript(const KWinScript&) = delete;
    KWinScript& operator=(const KWinScript&) = delete;

    bool running() const { return running_; }

  private:
    // Calls `method` of KWin's scripting object; its reply, or an invalid message on an error.
    QDBusMessage callScripting(const QString& method, const QVariantList& args);

    QDBusConnection bus_;
    QString pluginName_;
    QString file_;  // the copy KWin runs
    bool running_ = false;
};

}  // namespace pets
