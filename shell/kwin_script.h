#pragma once
// One of our KWin scripts (bridges/kwin/, built into the app: shell/kwin_scripts.h), run inside
// KWin for as long as this object lives, on a Plasma Wayland session: KWin then tells the pet's
// CompositorBridge what the script reports. Loaded through KWin's scripting interface
// (org.kde.KWin, /Scripting) under the pet's bus name and the script's role, from a copy in
// the user's runtime folder that names the pet; unloaded, and the copy removed, when the object
// goes. A script left by a pet that did not end cleanly is replaced.

#include <QDBusConnection>
#include <QString>

namespace pets {

class KWinScript {
  public:
    // Loads `script` (PET_BUS_NAME in it becomes `petBusName`) as "<petBusName>.<role>" for the
    // pet that owns `petBusName`, when KWin is on `bus`.
    KWinScript(QDBusConnection bus, const QString& petBusName, const QString& role,
               const char* script);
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
