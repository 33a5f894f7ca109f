#pragma once
// Following the DAW: which strip is which console track, and which of the
// values the DAW reports are its playback rather than the console's own
// sends coming back. Plain state; the clock is passed in.

#include "console/daw_feed.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <deque>
#include <map>
#include <optional>

// One axis of a track's plug-in, as the DAW now plays it: 0 X, 1 Y, 2 Z.
struct AxisPlayed {
    std::int32_t track = 0;
    std::int32_t axis = 0;
    float value = 0;
};

class DawFollow {
  public:
    using Clock = std::chrono::steady_clock;

    // A message from the DAW; the axis it moves, when it moves one of a
    // console track's plug-in X, Y, Z and is not an echo of a send.
    std::optional<AxisPlayed> take(const DawMessage& message, Clock::time_point now);
    // The console sent this value to a track's axis: the DAW reports it back.
    void sent(std::int32_t track, std::int32_t axis, float value, Clock::time_point now);
    // A new connection (or session): the strips are named again.
    void forgetStrips();
    // The same for the transport: unknown until the DAW tells it.
    void forgetTransport();

    double seconds() const { return seconds_; } // the DAW's playhead
    bool rolling() const { return rolling_; }
    bool timeTold() const { return timeTold_; } // the playhead came since the last forget

  private:
    struct Send {
        float value;
        Clock::time_point at;
    };
    std::map<std::int32_t, std::int32_t> trackOfStrip_;
    std::optional<std::int32_t> busStrip_; // the renderer bus's strip, when the session has one
    std::map<std::int32_t, std::array<std::deque<Send>, 3>> sends_; // per track, per axis
    double seconds_ = 0;
    bool rolling_ = false;
    bool timeTold_ = false;
};
