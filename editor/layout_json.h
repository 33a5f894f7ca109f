#pragma once
// Loudspeaker layouts in the JSON other spatial-audio tools read and write:
// azimuth counter-clockwise from the front in degrees (positive to the left),
// elevation up from the horizontal, radius from the room's centre.
// The front is x = 1 (the way the listener faces), the left y = -1, up z = 1.

#include "editor/speaker.h"

#include <string>
#include <variant>
#include <vector>

// The layout as JSON text, every row a real speaker with its output as "Channel".
std::string layoutJson(const std::vector<nSpeaker>& table, const std::string& name);

// A layout read back, or why it cannot be.
struct JsonError {
    std::string message;
};
using JsonImport = std::variant<std::vector<nSpeaker>, JsonError>;

// Real speakers in file order, outputs and channels from "Channel", scaled so
// the one farthest out in the room (largest |x|, |y| or |z|) touches a wall,
// the floor or the ceiling; heights rounded to three decimals.
JsonImport layoutFromJson(const std::string& text);
