#pragma once
// The DAW's own user configuration, where its OSC surface's port is set (a
// setting of the DAW, not of a session).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

constexpr std::int32_t dawDefaultOscPort = 3819;

// The port the configuration sets; the DAW's default when it sets none.
std::int32_t oscPortIn(std::string_view config);

// The configuration with that port; an empty one becomes a file with only
// that option. Everything else the file holds is kept. Nothing when the
// text is not the DAW's configuration.
std::optional<std::string> withOscPort(std::string_view config, std::int32_t port);

// $XDG_CONFIG_HOME/ardour7/config, or HOME/.config/ardour7/config.
std::string dawConfigPath(const char* xdgConfigHome, const std::string& home);

// How many outputs the interface the DAW last ran on has, where the
// configuration tells: its Dummy backend (what runs without a sound card)
// has 8. Nothing for a sound card, whose outputs only the DAW running knows.
std::optional<int> interfaceOutputs(std::string_view config);
