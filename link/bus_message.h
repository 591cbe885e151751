#pragma once
// One message of the pet bus: a flat map from text keys to a text, a number or a boolean.
// Readers go through the typed accessors, which treat a value of the wrong type as missing
// and a number that is not finite as not a number, so outside input can never place the pet
// at infinity.

#include <map>
#include <optional>
#include <string>
#include <variant>

namespace pets {

using BusValue = std::variant<std::string, double, bool>;
using BusMessage = std::map<std::string, BusValue>;

// The text at `key`; none when it is missing or not a text.
std::optional<std::string> textAt(const BusMessage& message, const std::string& key);
// The number at `key`; none when it is missing, not a number, NaN or infinite.
std::optional<double> numberAt(const BusMessage& message, const std::string& key);
// The boolean at `key`; none when it is missing or not a boolean.
std::optional<bool> boolAt(const BusMessage& message, const std::string& key);

}  // namespace pets
