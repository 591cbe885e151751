#pragma once
// The app's switches in an INI file under the XDG config directory, one file per app
// ($XDG_CONFIG_HOME/mosswick/<app>.ini, else ~/.config/mosswick/<app>.ini). Every write
// reaches the disk at once and replaces the file atomically; a link is written through to its
// target, so the link stays. Nothing the pet cannot read is destroyed: a file that does not read
// as the pet's settings is kept aside as <file>.bak (or .bak.1, …; once for the same content,
// and not at all where the file cannot be written over) before the first write. Where
// there is no file to use (no home, a directory, FIFO or device in its place, an unreadable
// file) or the file cannot be written, the switches last for the session only. Each of these
// is said once, on stderr by default.

#include <QString>
#include <functional>
#include <optional>
#include <string>

#include "app/settings_file.h"
#include "app/settings_store.h"

namespace pets {

class QtSettingsStore final : public SettingsStore {
  public:
    using Say = std::function<void(const std::string&)>;

    // appName: e.g. "nuonuopet". `say` receives each notice; by default it goes to stderr.
    explicit QtSettingsStore(const QString& appName, Say say = {});

    bool boolFor(const std::string& key) const override;
    void setBool(const std::string& key, bool value) override;

  private:
    void load();
    bool keepForeignAside();
    void save();
    void sayOnce(bool& said, const std::string& notice);

    QString app_;
    Say say_;
    std::optional<QString> file_;  // as named; none when the switches live in memory only
    QString target_;               // the file a link leads to, or the file itself
    SettingsValues values_;
    std::optional<QByteArray> foreign_;  // content that did not read as settings, not yet kept
    bool saidUnsaved_ = false;
};

}  // namespace pets
