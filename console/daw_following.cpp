#include "console/daw_following.h"

#include "common/traces.h"
#include "console/daw_follow.h"
#include "console/globals.h"
#include "console/object_moves.h"
#include "console/transport.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>

namespace {

// A track the console sent to this recently is still in the user's hand:
// a key held down or a transform repeats faster than this.
constexpr auto handWindow = std::chrono::milliseconds(400);

using Clock = DawFollow::Clock;

struct Following {
    std::unique_ptr<DawLink> link; // made on first use: no thread in tests that never follow
    DawFollow follow;
    std::uint64_t connectionsSeen = 0;
    std::map<std::int32_t, std::int32_t> lastSender;         // track -> object that sent last
    std::map<std::int32_t, Clock::time_point> lastSent;      // track -> when
    std::map<std::int32_t, std::array<float, 3>> lastValues; // track -> what
    DawLink::State said = DawLink::State::Off;               // the state the user was told of
    // What the DAW played on a track while it was in the hand (not the
    // console's sends coming back): a lane that undoes a move made while
    // stopped says so once, and the object must show it once let go.
    struct Held {
        std::array<std::optional<float>, 3> axes;
        Clock::time_point at;
    };
    std::map<std::int32_t, Held> heldBack; // track ->
    bool moved = false;
    Clock::time_point lastMoved;
    // What the tool bar shows of the DAW: the link, the transport, the clock.
    using Shown = std::tuple<DawLink::State, bool, std::string>;
    Shown shown{DawLink::State::Off, false, transportClockText(std::nullopt)};
    bool shownChanged = false;
};

Following& state() {
    static Following f;
    return f;
}

DawLink& link() {
    Following& f = state();
    if (!f.link) f.link = std::make_unique<DawLink>();
    return *f.link;
}

// The object that shows a track: the one that last sent its position, else
// the first on that track; -1 when none is.
std::int32_t objectOf(std::int32_t track) {
    const auto& objects = tabEntree;
    const auto sender = state().lastSender.find(track);
    if (sender != state().lastSender.end() && sender->second >= 0 &&
        static_cast<std::size_t>(sender->second) < objects.size() &&
        objects[static_cast<std::size_t>(sender->second)].track == track)
        return sender->second;
    for (std::size_t i = 0; i < objects.size(); ++i)
        if (objects[i].track == track) return static_cast<std::int32_t>(i);
    return -1;
}

bool inHand(std::int32_t track, std::int32_t object, Clock::time_point now) {
    const auto sent = state().lastSent.find(track);
    if (sent != state().lastSent.end() && now - sent->second < handWindow) return true;
    return inDrag(object);
}

// Further than a float's rounding through the DAW from what the hand sent.
constexpr float undoneBy = 1e-3f;

std::string undoneNews(std::int32_t track) {
    return "Piste " + std::to_string(track) +
           " : le DAW a remis l'objet où son automation le tient, transport arrêté ; pour qu'il "
           "garde les déplacements, ouvrez la session dans la fenêtre du DAW avec le relais du "
           "pupitre (installé par orvilo-session)";
}

// The room ends at -1 and 1, whatever a surface says.
void place(std::int32_t object, std::int32_t axis, float value) {
    entree& e = tabEntree[static_cast<std::size_t>(object)];
    const std::array<float*, 3> axes{&e.x, &e.y, &e.z};
    *axes[static_cast<std::size_t>(axis)] = std::clamp(value, -1.0f, 1.0f);
}

} // namespace

void noteSentPosition(std::int32_t track, std::int32_t object, float x, float y, float z) {
    Following& f = state();
    const auto now = Clock::now();
    f.lastSent[track] = now;
    f.lastValues[track] = {x, y, z};
    if (object >= 0) f.lastSender[track] = object;
    const float values[] = {x, y, z};
    for (std::int32_t axis = 0; axis < 3; ++axis)
        f.follow.sent(track, axis, values[axis], now);
}

// What the user hears of the link: it came, or it went after it had come.
// A DAW that is not there yet says nothing: the console is often used live.
std::string news(DawLink& l, const std::string& host, std::int32_t port) {
    Following& f = state();
    const DawLink::State now = l.state();
    if (now == f.said) return {};
    const DawLink::State before = f.said;
    f.said = now;
    const std::string where = host + ":" + std::to_string(port);
    if (now == DawLink::State::Connected) return "Suivi du DAW : connecté à " + where;
    if (before == DawLink::State::Connected)
        return "Suivi du DAW : connexion perdue avec " + where +
               (l.why().empty() ? std::string() : " (" + l.why() + ")") +
               " ; nouvel essai chaque seconde";
    return {};
}

namespace {

// The clock ticks and the link comes and goes with no event to the window.
void noteShown() {
    Following& f = state();
    Following::Shown now{dawLinkState(), dawRolling(), transportClockText(dawTime())};
    f.shownChanged = now != f.shown;
    if (f.shownChanged) f.shown = std::move(now);
}

} // namespace

FollowPass pollDawFollowing(bool on, const std::string& host, std::int32_t port) {
    Following& f = state();
    f.moved = false;
    if (!on) {
        if (f.link) f.link->aim("", 0);
        f.said = DawLink::State::Off;
        noteShown();
        return {};
    }
    DawLink& l = link();
    l.aim(host, port);
    FollowPass pass;
    pass.news = news(l, host, port);
    if (const auto made = l.connections(); made != f.connectionsSeen) {
        f.connectionsSeen = made;
        f.follow.forgetStrips(); // the DAW restarted, or another session: strips anew
        f.heldBack.clear();
        f.follow.forgetTransport();
    }
    const auto now = Clock::now();
    std::map<std::int32_t, std::int32_t> moved; // track -> object
    for (const DawMessage& message : l.take()) {
        const auto played = f.follow.take(message, now);
        if (!played) continue;
        const std::int32_t object = objectOf(played->track);
        if (object < 0) continue;
        if (inHand(played->track, object, now)) {
            Following::Held& held = f.heldBack[played->track];
            held.axes[static_cast<std::size_t>(played->axis)] = played->value;
            held.at = now;
            continue;
        }
        place(object, played->axis, played->value);
        moved[played->track] = object;
    }
    // Let go: what the DAW played meanwhile, unless the hand sent after it.
    for (auto held = f.heldBack.begin(); held != f.heldBack.end();) {
        const std::int32_t track = held->first;
        const std::int32_t object = objectOf(track);
        if (object >= 0 && inHand(track, object, now)) {
            ++held;
            continue;
        }
        const auto sent = f.lastSent.find(track);
        const bool stale = sent != f.lastSent.end() && sent->second > held->second.at;
        if (object >= 0 && !stale) {
            bool undone = false;
            const auto sentValues = f.lastValues.find(track);
            for (std::int32_t axis = 0; axis < 3; ++axis)
                if (const auto v = held->second.axes[static_cast<std::size_t>(axis)]) {
                    place(object, axis, *v);
                    undone |= sentValues != f.lastValues.end() &&
                              std::abs(sentValues->second[static_cast<std::size_t>(axis)] - *v) >
                                  undoneBy;
                }
            moved[track] = object;
            // Stopped, the DAW played its lane over the move: never in silence.
            if (undone && !f.follow.rolling()) pass.news = undoneNews(track);
        }
        held = f.heldBack.erase(held);
    }
    for (const auto& [track, object] : moved) {
        const entree& e = tabEntree[static_cast<std::size_t>(object)];
        traceFollowedObject(track, e.x, e.y, e.z);
    }
    if (!moved.empty()) flushFollowedObjects();
    f.moved = pass.moved = !moved.empty();
    if (f.moved) f.lastMoved = now;
    noteShown();
    return pass;
}

bool dawMayMoveSoon() {
    // A surface that reports no transport still counts as playing while it moves things.
    constexpr auto stillMoving = std::chrono::seconds(1);
    const Following& f = state();
    if (!f.link || f.link->state() != DawLink::State::Connected) return false;
    return f.follow.rolling() || Clock::now() - f.lastMoved < stillMoving;
}

bool dawFollowMoved() {
    return state().moved;
}

bool dawBarChanged() {
    return state().shownChanged;
}

DawLink::State dawLinkState() {
    return state().link ? state().link->state() : DawLink::State::Off;
}

std::string dawLinkWhy() {
    return state().link ? state().link->why() : std::string();
}

double dawSeconds() {
    return state().follow.seconds();
}

bool dawRolling() {
    return dawLinkState() == DawLink::State::Connected && state().follow.rolling();
}

std::optional<double> dawTime() {
    if (dawLinkState() != DawLink::State::Connected || !state().follow.timeTold()) return {};
    return state().follow.seconds();
}
