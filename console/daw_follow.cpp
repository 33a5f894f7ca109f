#include "console/daw_follow.h"

#include <algorithm>
#include <cmath>

namespace {

// An echo comes back within a few milliseconds; a movement the DAW recorded
// comes back at the earliest on the next pass of the transport, so a value
// seen again after this long is playback, even when it equals a send.
constexpr auto echoWindow = std::chrono::milliseconds(750);
// A drag sends about sixty values a second; older ones have expired anyway.
constexpr std::size_t sendsKept = 128;
// The DAW stores floats and prints them with six digits.
constexpr float sameValue = 1e-5f;

constexpr std::int32_t pannerPlugin = 0; // the console drives each track's first plug-in
constexpr std::int32_t axes = 3;         // X, Y, Z are its first three parameters

} // namespace

void DawFollow::sent(std::int32_t track, std::int32_t axis, float value, Clock::time_point now) {
    if (axis < 0 || axis >= axes) return;
    auto& kept = sends_[track][static_cast<std::size_t>(axis)];
    kept.push_back({value, now});
    while (kept.size() > sendsKept || now - kept.front().at > echoWindow)
        kept.pop_front();
}

void DawFollow::forgetStrips() {
    trackOfStrip_.clear();
    busStrip_.reset();
}

void DawFollow::forgetTransport() {
    seconds_ = 0;
    rolling_ = false;
    timeTold_ = false;
}

std::optional<AxisPlayed> DawFollow::take(const DawMessage& message, Clock::time_point now) {
    if (const auto* named = std::get_if<StripNamed>(&message)) {
        if (const auto track = trackOfStrip(named->name))
            trackOfStrip_[named->strip] = *track;
        else
            trackOfStrip_.erase(named->strip);
        if (named->name == rendererBusName)
            busStrip_ = named->strip;
        else if (busStrip_ == named->strip)
            busStrip_.reset();
        return std::nullopt;
    }
    if (const auto* time = std::get_if<TransportTime>(&message)) {
        seconds_ = time->seconds;
        timeTold_ = true;
        return std::nullopt;
    }
    if (const auto* roll = std::get_if<TransportRolling>(&message)) {
        rolling_ = roll->rolling;
        return std::nullopt;
    }
    const auto& param = std::get<ParamChanged>(message);
    if (param.plugin != pannerPlugin) return std::nullopt;
    std::int32_t track = 0, axis = param.param;
    if (busStrip_ == param.strip) {
        // Past the last track's input come the settings all inputs share.
        track = param.param / axes + 1;
        axis = param.param % axes;
        const bool named = std::any_of(trackOfStrip_.begin(), trackOfStrip_.end(),
                                       [&](const auto& s) { return s.second == track; });
        if (!named) return std::nullopt;
    } else {
        const auto strip = trackOfStrip_.find(param.strip);
        if (strip == trackOfStrip_.end() || param.param >= axes) return std::nullopt;
        track = strip->second;
    }
    if (const auto found = sends_.find(track); found != sends_.end()) {
        const auto& kept = found->second[static_cast<std::size_t>(axis)];
        const bool echo = std::any_of(kept.begin(), kept.end(), [&](const Send& s) {
            return now - s.at <= echoWindow && std::abs(s.value - param.value) <= sameValue;
        });
        if (echo) return std::nullopt;
    }
    return AxisPlayed{track, axis, param.value};
}
