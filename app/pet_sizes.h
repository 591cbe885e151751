#pragma once
// The sizes a pet stands at (Pet::size), as its menu offers them and its settings keep them:
// two switches, "sizeSmall" and "sizeLarge", both off at the medium size, so the settings
// file keeps its form of Boolean switches.

#include <array>
#include <string_view>

#include "app/settings_store.h"

namespace pets {

struct PetSize {
    const char* key;    // the menu item's value
    const char* title;  // the menu item's title
    double scale;       // Pet::size
};

inline constexpr std::array<PetSize, 3> kPetSizes = {{
    {"small", "小", 0.75},
    {"medium", "中", 1},
    {"large", "大", 1.5},
}};

// The size called `key`; null for any other key.
const PetSize* petSizeNamed(std::string_view key);
// The size the settings keep; the medium one where they keep none.
const PetSize& storedPetSize(const SettingsStore& settings);
void storePetSize(SettingsStore& settings, const PetSize& size);

}  // namespace pets
