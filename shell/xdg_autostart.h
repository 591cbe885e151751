#pragma once
// The pet's entry in the XDG autostart folder ($XDG_CONFIG_HOME/autostart), which desktop
// sessions run at login. It counts as on only when it would start this very pet: its program
// is this one (after links), and the desktop's start-up settings have not hidden or disabled
// it (Hidden=true, X-GNOME-Autostart-enabled=false). A stale or foreign entry counts as off,
// and turning on writes it anew.

#include <QString>
#include <optional>

#include "app/autostart.h"
#include "app/desktop_entry.h"

namespace pets {

class XdgAutostart final : public Autostart {
  public:
    // The entry `fileName` in `folder` (created when needed); `entry` says what it starts
    // (entry.program: this pet's program, as the file system spells it). Without a folder (no
    // configuration folder is known) it is off and cannot be turned on; nor where the common
    // runners could not start entry.program from an entry (autostartProgramIsWritable).
    XdgAutostart(const std::optional<QString>& folder, const QString& fileName,
                 AutostartEntry entry);
    // The session's autostart folder: $XDG_CONFIG_HOME/autostart; none without HOME.
    static std::optional<QString> sessionFolder();
    // The program an entry should start for the running program `self`: the command `command`
    // on the PATH where that is this very program (an installed pet: /usr/bin/nuonuopet),
    // else `self`.
    static std::string programFor(const std::string& self, const QString& command);
    // The running program's path as the file system spells it (its bytes, UTF-8 or not).
    static std::string runningProgram();

    bool isOn() const override;
    std::optional<std::string> turn(bool on) override;

  private:
    QString path_;  // empty without a folder
    AutostartEntry entry_;
};

}  // namespace pets
