#pragma once
// The DAW's transport driven from the console, and its playhead as the tool
// bar shows it.

#include <optional>
#include <string>

enum class TransportCommand { Start, Play, Stop };

// The OSC address the DAW's surface takes for it (no arguments).
const char* transportPath(TransportCommand command);

// Sends it to the OSC destination of the positions and prints one trace line;
// false, with the reason on the status line, when the DAW chosen in the
// preferences takes no such message or the send failed.
bool sendTransport(TransportCommand command);

// "HH:MM:SS.t", the tenth cut rather than rounded (a clock); "--:--" when the
// playhead is unknown or out of any session's reach.
std::string transportClockText(std::optional<double> seconds);
