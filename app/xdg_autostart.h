#pragma once
// The pet's entry in the XDG autostart folder ($XDG_CONFIG_HOME/autostart), which desktop
// sessions run at login.

#include <QString>
#include <optional>

#include "app/autostart.h"
#include "app/desktop_entry.h"

namespace pets {

class XdgAutostart final : public Autostart {
  public:
    // The entry `fileName` in `folder` (created when needed); `entry` says what it starts.
    // Without a folder (no configuration folder is known) it is off and cannot be turned on.
    XdgAutostart(const std::optional<QString>& folder, const QString& fileName,
                 AutostartEntry entry);
    // The session's autostart folder: $XDG_CONFIG_HOME/autostart; none without HOME.
    static std::optional<QString> sessionFolder();

    bool isOn() const override;
    std::optional<std::string> turn(bool on) override;

  private:
    QString path_;  // empty without a folder
    AutostartEntry entry_;
};

}  // namespace pets
