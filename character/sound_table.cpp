/*
 * Derives a character's event-to-files map from a list of keys by building names only; no file is
 * opened or checked.
 */
#include "character/sound_table.h"

namespace pets {

std::map<std::string, std::vector<std::string>> prefixedSoundTable(
    const std::string& prefix, const std::vector<std::string>& keys) {
    std::map<std::string, std::vector<std::string>> table;
    for (const std::string& key : keys) {
        if (key == "click") {
            table[key] = {prefix + "click_1", prefix + "click_2", prefix + "click_3",
                          prefix + "click_4"};
        } else {
            // "dd_" and "hop" give the single name dd_hop; a repeated key rewrites the same entry.
            table[key] = {prefix + key};
        }
    }
    return table;
}

}  // namespace pets
