#pragma once
// How often positions go to each ADM-OSC destination: at most one message
// per object every admInterval (the standard's typical rate, 50 a second),
// and the last position of a move always sent, late by at most that much.
// Plain state; the clock is passed in.

#include "console/adm/axes.h"

#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <utility>
#include <vector>

constexpr std::chrono::milliseconds admInterval{20};

class AdmRate {
  public:
    using Clock = std::chrono::steady_clock;

    // One position to send for an object on a destination (a number the
    // caller keeps for it while it exists).
    struct Send {
        std::int32_t destination;
        std::int32_t object;
        AdmPoint position;
    };

    // True: send it now. False: held, replacing what was held before, until
    // due() gives it.
    bool offer(std::int32_t destination, std::int32_t object, const AdmPoint& position,
               Clock::time_point now);
    // The held positions whose time has come, each then counted as sent; in
    // order of destination, then object.
    std::vector<Send> due(Clock::time_point now);
    // When the next held position comes due; the caller may sleep until then.
    std::optional<Clock::time_point> nextDue() const;
    // A destination removed or changed: what it held is dropped.
    void forget(std::int32_t destination);

  private:
    struct Slot {
        Clock::time_point sent;
        bool holding = false;
        AdmPoint held;
    };
    std::map<std::pair<std::int32_t, std::int32_t>, Slot> slots_; // by destination, object
};
