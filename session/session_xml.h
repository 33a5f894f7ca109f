#pragma once
// What the DAW's Lua API cannot set, written into the session file: the
// control surfaces the console talks to switched on, and connections to audio
// interface outputs that the headless engine does not have. Every edit this
// command makes to a session file is made here.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The DAW's name for its OSC surface, in the session and in its configuration.
constexpr const char* oscSurfaceName = "Open Sound Control (OSC)";
// Its WebSockets surface, through which the console follows what the DAW plays.
constexpr const char* webSocketsSurfaceName = "WebSockets Server (Experimental)";

// The session file with the OSC and WebSockets surfaces on (their other
// settings kept) and,
// for each track, its output k connected to the interface's playback port
// outputs[k] only (none for those not above 0). Nothing when the file is not
// the DAW's session or lacks a track or an output.
std::optional<std::string> patchSession(std::string_view xml,
                                        const std::vector<std::string>& tracks,
                                        const std::vector<std::int32_t>& outputs);

// The session file with, on each track, the automation lanes of its plug-in
// `uri`'s parameters 1, 2, 3 (X, Y, Z) in Latch; a lane without points gets
// one, the value the parameter holds, at the start. The points a lane holds
// are kept. Nothing when a track, its plug-in or a lane is missing.
std::optional<std::string> latchPositionLanes(std::string_view xml,
                                              const std::vector<std::string>& tracks,
                                              std::string_view uri);

// Whether the X lane of the plug-in `uri` is in Latch on one of these tracks.
bool anyPositionLaneInLatch(std::string_view xml, const std::vector<std::string>& tracks,
                            std::string_view uri);
