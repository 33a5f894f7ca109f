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

// Which preferences file the console reads and which it writes.
struct PreferencePaths {
    std::string read, write;
};
// The user's own file ($XDG_CONFIG_HOME/orvilo/preferences.spc, by default
// HOME/.config/...) when it exists, else the one shipped in the install
// directory; the user's file is written. A set-up started with its two
// directories typed whose install directory holds a preferences file it may
// write keeps using that file, as it always did.
PreferencePaths preferencePaths(const std::string& installDir, bool dirsGiven,
                                const char* xdgConfigHome, const std::string& home);

// The lines to apply in order, the last of a key winning: the shipped file's,
// then the user's, so that a key the user's file lacks keeps its shipped value
// (a file holding one line added by hand empties neither host nor port).
// Nothing when the file read cannot be read.
std::optional<std::string> preferencesText(const std::string& installDir,
                                           const PreferencePaths& paths);

// The file's text with KEY's lines replaced by "KEY=value", or removed when
// there is no value; every other line kept as it was.
std::string withPreference(std::string_view text, std::string_view key,
                           const std::optional<std::string>& value);
