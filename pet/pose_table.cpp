#include <map>

#include "pet/pose_table.h"

namespace pets {

double poseDuration(const std::string& name) {
    static const std::map<std::string, double> kDurations = {
        {"hop", 1.0},      {"wiggle", 1.4},     {"happy", 2.2},      {"stretch", 2.8},
        {"look", 3.8},     {"tailwag", 2.4},    {"flutter", 2.2},    {"love", 3.0},
        {"surprise", 1.3}, {"think", 2.6},      {"eat", 3.6},        {"hug", 5.0},
        {"zap", 1.8},      {"ponder", 3.6},     {"sing", 3.4},       {"shy", 2.4},
        {"yawn", 3.0},     {"spin", 1.5},       {"roar", 1.2},       {"petted", 30.0},
        {"annoyed", 1.8},  {"remindHour", 3.2}, {"remindRest", 3.4}, {"ball", 6.5},
        {"blanket", 5.4},  {"halo", 2.6},       {"dance", 3.4},      {"roll", 1.7},
        {"bubble", 4.2},   {"butterfly", 6.0},  {"kiss", 1.9},       {"scared", 2.2},
        {"shake", 1.7},    {"nod", 1.7},        {"doze", 4.6},       {"confetti", 3.4},
        {"music", 9.6},    {"meow", 1.2},       {"naughty", 1.8},
    };
    const auto it = kDurations.find(name);
    return it == kDurations.end() ? 1.2 : it->second;
}

}  // namespace pets
