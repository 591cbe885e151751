/*
 * Keeps boolean settings in a map that a test can preset or read directly, while setBool() also
 * notes the key.
 */
#pragma once
// Settings in memory, with a log of every write.

#include <map>
#include <string>
#include <vector>

#include "app/settings_store.h"

namespace pets::testing {

class FakeSettings final : public SettingsStore {
  public:
    // A key never set reads as false, and asking adds no entry.
    bool boolFor(const std::string& key) const override {
        const auto it = values.find(key);
        return it != values.end() && it->second;
    }
    void setBool(const std::string& key, bool value) override {
        values[key] = value;
        // Noted even when the value stays the same.
        writes.push_back(key);
    }

    std::map<std::string, bool> values;
    std::vector<std::string> writes;
};

}  // namespace pets::testing
