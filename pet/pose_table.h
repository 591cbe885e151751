#pragma once
// How long each named pose plays.

#include <string>

namespace pets {

// Seconds; 1.2 for a name no table knows.
double poseDuration(const std::string& name);

}  // namespace pets
