#pragma once
// The app's persisted Boolean switches, one store per user and app.

#include <string>

namespace pets {

class SettingsStore {
  public:
    virtual ~SettingsStore() = default;
    // False for a key never written (or unreadable).
    virtual bool boolFor(const std::string& key) const = 0;
    // Reaches the disk before returning, replacing the old file atomically.
    virtual void setBool(const std::string& key, bool value) = 0;
};

// The keys; each names the off state, so every feature is on by default (and the pet stands
// at its medium size).
namespace Settings {
inline constexpr const char* kAutoSleepOff = "autoSleepOff";
inline constexpr const char* kFullscreenHideOff = "fullscreenHideOff";
inline constexpr const char* kRemindOff = "remindOff";
inline constexpr const char* kSizeLarge = "sizeLarge";
inline constexpr const char* kSizeSmall = "sizeSmall";
inline constexpr const char* kVoiceMuted = "voiceMuted";
inline constexpr const char* kWelcomeShown = "welcomeShown.v1";
}  // namespace Settings

}  // namespace pets
