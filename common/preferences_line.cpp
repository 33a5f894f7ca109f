#include "common/preferences_line.h"

#include "common/numbers.h"

#include <sstream>

std::optional<PreferenceEntry> preferenceEntry(const std::string& line) {
    const size_t keyStart = line.find_first_not_of('=');
    if (keyStart == std::string::npos) return std::nullopt;
    const size_t eq = line.find('=', keyStart);
    if (eq == std::string::npos) return std::nullopt;
    std::istringstream rest(line.substr(eq + 1));
    std::string value;
    if (!(rest >> value)) return std::nullopt;
    return PreferenceEntry{line.substr(keyStart, eq - keyStart), value};
}

std::optional<std::int32_t> portValue(std::string_view text) {
    const auto v = leadingInt(text);
    if (!v || *v < 0 || *v > maxPort) return std::nullopt;
    return v;
}
