#pragma once
// The built-in characters with the resource folders their files live in, for the resource
// contract tests. PETS_RESOURCES_DIR is the repository's resources/ folder.

#include <ostream>
#include <string>
#include <vector>

#include "character/builtin_chars.h"

namespace pets {

struct CharResources {
    Char c;
    std::string dir;                   // the character's own folder: art/, sounds/, icons/
    int frontW, frontH, sideW, sideH;  // pixel sizes of the SVG sources the PNGs come from
};

inline std::vector<CharResources> builtinResources() {
    const std::string root = PETS_RESOURCES_DIR;
    return {
        {nuonuoChar(), root + "/nuonuo", 500, 600, 320, 360},
        {duoduoChar(), root + "/duoduo", 530, 650, 300, 410},
    };
}

inline void PrintTo(const CharResources& r, std::ostream* os) {
    *os << r.c.id;
}

inline std::string sharedSoundsDir() {
    return std::string(PETS_RESOURCES_DIR) + "/shared/sounds";
}

}  // namespace pets
