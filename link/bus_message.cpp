/*
 * Looks a key up and returns its value only when the variant holds exactly the requested type. The
 * public accessors are this one lookup with the type fixed.
 */
#include "link/bus_message.h"

#include <cmath>

namespace pets {

namespace {

template <typename T>
std::optional<T> valueAt(const BusMessage& message, const std::string& key) {
    const auto found = message.find(key);
    if (found == message.end()) return std::nullopt;
    // Nothing is converted: a boolean true read as a number gives none, not 1.
    const T* value = std::get_if<T>(&found->second);
    return value ? std::optional<T>(*value) : std::nullopt;
}

}  // namespace

std::optional<std::string> textAt(const BusMessage& message, const std::string& key) {
    return valueAt<std::string>(message, key);
}

std::optional<double> numberAt(const BusMessage& message, const std::string& key) {
    const std::optional<double> number = valueAt<double>(message, key);
    return number && std::isfinite(*number) ? number : std::nullopt;
}

std::optional<bool> boolAt(const BusMessage& message, const std::string& key) {
    return valueAt<bool>(message, key);
}

}  // namespace pets
