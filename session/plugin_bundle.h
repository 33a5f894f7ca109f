#pragma once
// What an installed plug-in bundle says of itself, read from its Turtle files
// as the FAUST tools write them.

#include <optional>
#include <string>
#include <string_view>

// The number of audio output ports a plug-in description declares.
int audioOutputsIn(std::string_view ttl);

// The same over the bundle folder's .ttl files; nothing when none declares a port.
std::optional<int> bundleAudioOutputs(const std::string& bundle);
