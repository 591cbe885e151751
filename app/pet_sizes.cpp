/*
 * Translates between kPetSizes entries and the two stored switches; lookups return the table's own
 * entries, not copies.
 */
#include "app/pet_sizes.h"

namespace pets {

namespace {

constexpr std::string_view kSmall = "small";
constexpr std::string_view kLarge = "large";

}  // namespace

const PetSize* petSizeNamed(std::string_view key) {
    for (const PetSize& size : kPetSizes)
        if (key == size.key) return &size;
    return nullptr;
}

const PetSize& storedPetSize(const SettingsStore& settings) {
    // Large is tested first, so it wins if both switches are on.
    if (settings.boolFor(Settings::kSizeLarge)) return *petSizeNamed(kLarge);
    if (settings.boolFor(Settings::kSizeSmall)) return *petSizeNamed(kSmall);
    return *petSizeNamed("medium");
}

void storePetSize(SettingsStore& settings, const PetSize& size) {
    // Writing both switches lets medium clear whichever was on.
    settings.setBool(Settings::kSizeLarge, size.key == kLarge);
    settings.setBool(Settings::kSizeSmall, size.key == kSmall);
}

}  // namespace pets
