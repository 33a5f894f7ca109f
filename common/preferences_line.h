#pragma once
// The console's preferences file, "KEY=value" a line: how a line reads,
// shared by the console and the DAW session command.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct PreferenceEntry {
    std::string key;   // between the leading '=' signs and the next '='
    std::string value; // the first word after it
};

// Nothing for a line without a key, an '=' or a value.
std::optional<PreferenceEntry> preferenceEntry(const std::string& line);

// A UDP port, 0 to 65535, read as the preferences read numbers.
std::optional<std::int32_t> portValue(std::string_view text);

constexpr std::int32_t maxPort = 65535;
