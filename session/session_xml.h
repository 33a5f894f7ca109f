#pragma once
// What the DAW's Lua API cannot set, written into the session file the way
// the DAW itself writes it: the OSC surface switched on, and connections to
// audio interface outputs that the headless engine does not have.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The session file with the OSC surface on and, for each track, its output k
// connected to the interface's playback port outputs[k] (those above 0).
// Nothing when the file is not laid out as the DAW writes it.
std::optional<std::string> patchSession(std::string_view xml,
                                        const std::vector<std::string>& tracks,
                                        const std::vector<std::int32_t>& outputs);
