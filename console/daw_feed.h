#pragma once
// What the DAW's WebSockets surface says, one text frame at a time: the
// strips' names, their plug-ins' parameter values and the transport.

#include "common/daw_names.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

// A strip and its name; strip 0 is the master, so strips are matched by name.
struct StripNamed {
    std::int32_t strip = 0;
    std::string name;
};

// A plug-in parameter's value, in the parameter's own range (0-based indices).
struct ParamChanged {
    std::int32_t strip = 0, plugin = 0, param = 0;
    float value = 0;
};

struct TransportTime {
    double seconds = 0; // the DAW's playhead from the session's start
};

struct TransportRolling {
    bool rolling = false;
};

using DawMessage = std::variant<StripNamed, ParamChanged, TransportTime, TransportRolling>;

// The message a frame holds; nothing for any other node, or for a frame
// that is not what the surface sends (garbage, a wrong type, a non-finite
// value, an index out of range): the caller just skips it.
std::optional<DawMessage> parseDawMessage(std::string_view frame);

// The console's track a strip name stands for ("Piste N", as the session
// command names its tracks); nothing for any other name.
std::optional<std::int32_t> trackOfStrip(std::string_view name);
