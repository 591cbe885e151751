// Fuzz target: any bytes as the settings file. Reading never fails loudly; what reads as
// settings is written back in a form that reads as the same switches.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "app/settings_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace pets;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<SettingsValues> values = parseSettingsFile(text);
    if (!values) return 0;
    const std::optional<SettingsValues> again = parseSettingsFile(formatSettingsFile(*values));
    if (!again || *again != *values) std::abort();
    return 0;
}
