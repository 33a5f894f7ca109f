#pragma once
// What the DAW session for a console scene and a layout's plug-in holds: one
// track per strip the console addresses, each with one output per speaker
// that has one, wired to the audio interface's output of that number.

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// The DAW's strips: more would be a mistyped track number, not a scene.
constexpr std::int32_t maxTracks = 1024;

// Where the scene puts a track's object, as the console sends it: the
// plug-in's parameters 1, 2, 3 are the file's x, y, z.
struct TrackPosition {
    std::int32_t track;
    float x, y, z;
    bool operator==(const TrackPosition& o) const {
        return track == o.track && x == o.x && y == o.y && z == o.z;
    }
};

struct SessionPlan {
    std::int32_t trackCount = 0;          // tracks 1 to trackCount, strip N is track N
    std::vector<TrackPosition> positions; // by track, for those with an object: the
                                          // scene's last one on it
    std::vector<std::int32_t> outputs;    // per plug-in output, in table order: the
                                          // interface's output, or <= 0 for none
    std::vector<std::string> warnings;    // for the user, one line each
};

// The plan, or why there is none, from a scene file's text and a layout
// file's text, read by the rules the console and the editor load them by.
std::variant<SessionPlan, std::string> planSession(std::string_view scene, std::string_view layout);

// The name of the DAW's track N.
std::string trackName(std::int32_t n);
