#pragma once
// The built-in characters' sound tables follow one naming rule: every event key maps to
// the one file prefix + key, except "click", which has four variants prefix + "click_1" … "_4".

#include <map>
#include <string>
#include <vector>

namespace pets {

std::map<std::string, std::vector<std::string>> prefixedSoundTable(
    const std::string& prefix, const std::vector<std::string>& keys);

}  // namespace pets
