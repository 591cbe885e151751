#pragma once
// The app's switches in an INI file under the XDG config directory, one file per app
// ($XDG_CONFIG_HOME/mosswick/<app>.ini). Every write is synced at once; Qt replaces the file
// atomically, so a crash never leaves half a file.

#include <QSettings>

#include "app/settings_store.h"

namespace pets {

class QtSettingsStore final : public SettingsStore {
  public:
    // appName: e.g. "nuonuopet".
    explicit QtSettingsStore(const QString& appName);

    bool boolFor(const std::string& key) const override;
    void setBool(const std::string& key, bool value) override;

  private:
    mutable QSettings settings_;
};

}  // namespace pets
