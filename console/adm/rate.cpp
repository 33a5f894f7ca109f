/*
 * Limits how often an object's position goes to a destination, with one slot per pair holding the
 * last send time and at most one waiting position. offer() either lets a position go or stores it,
 * and due() later hands out what was stored. Both restart the interval, so the caller must send
 * what they release.
 */
#include "console/adm/rate.h"

#include <iterator>

bool AdmRate::offer(std::int32_t destination, std::int32_t object, const AdmPoint& position,
                    Clock::time_point now) {
    const auto [it, added] = slots_.try_emplace({destination, object});
    Slot& slot = it->second;
    // With a send at 0 ms, positions offered at 5 and 12 ms are held in turn; due() at 20 ms gives
    // the second. An offer at 20 ms instead goes at once and drops the held one, now out of date.
    if (added || now - slot.sent >= admInterval) {
        slot.sent = now;
        slot.holding = false;
        return true;
    }
    slot.holding = true;
    slot.held = position;
    return false;
}

std::vector<AdmRate::Send> AdmRate::due(Clock::time_point now) {
    std::vector<Send> out;
    for (auto it = slots_.begin(); it != slots_.end();) {
        Slot& slot = it->second;
        const bool ready = now - slot.sent >= admInterval;
        if (ready && slot.holding) {
            out.push_back({it->first.first, it->first.second, slot.held});
            slot.sent = now;
            slot.holding = false;
            ++it;
        } else if (ready) {
            // Idle: its next position goes at once whether or not it is kept,
            // and the map stays as small as the objects moving.
            it = slots_.erase(it);
        } else {
            ++it;
        }
    }
    return out;
}

std::optional<AdmRate::Clock::time_point> AdmRate::nextDue() const {
    std::optional<Clock::time_point> next;
    for (const auto& entry : slots_) {
        const Slot& slot = entry.second;
        if (!slot.holding) continue;
        const Clock::time_point at = slot.sent + admInterval;
        if (!next || at < *next) next = at;
    }
    return next;
}

void AdmRate::forget(std::int32_t destination) {
    for (auto it = slots_.begin(); it != slots_.end();)
        it = it->first.first == destination ? slots_.erase(it) : std::next(it);
}
