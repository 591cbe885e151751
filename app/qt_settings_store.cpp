/*
 * Keeps Boolean switches in a per-user INI file through QSettings.
 */
#include "app/qt_settings_store.h"

namespace pets {

QtSettingsStore::QtSettingsStore(const QString& appName)
    : settings_(QSettings::IniFormat, QSettings::UserScope, "mosswick", appName) {}

bool QtSettingsStore::boolFor(const std::string& key) const {
    // A value read back from the file is a string, one set in this process still a Boolean;
    // toString() gives "true" for both.
    const QVariant value = settings_.value(QString::fromStdString(key));
    return value.isValid() && value.toString() == "true";
}

void QtSettingsStore::setBool(const std::string& key, bool value) {
    settings_.setValue(QString::fromStdString(key), value);
    settings_.sync();
}

}  // namespace pets
