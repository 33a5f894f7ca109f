/*
 * Edits and inspects a DAW session's XML in memory. patchSession switches on the control surfaces
 * and rewires the tracks' outputs; latchPositionLanes prepares the automation of the position
 * parameters, and anyPositionLaneInLatch looks for that state. Both editing functions return
 * nothing as soon as a step fails, so a caller never gets a half-edited session. The lookups rely
 * on pugixml's null nodes: a search on a missing node gives another null node, so one check at the
 * end of a chain covers all its links.
 */
#include "session/session_xml.h"

#include "session/xml_text.h"

#include <algorithm>
#include <charconv>

namespace {

// The surfaces a session made here has on.
constexpr const char* surfacesOn[] = {oscSurfaceName, webSocketsSurfaceName};

// Fails only when the session has no ControlProtocols node; a surface that isn't listed there yet
// is added.
bool switchOn(pugi::xml_node session, const char* surface) {
    pugi::xml_node protocols = session.child("ControlProtocols");
    if (!protocols) return false;
    pugi::xml_node protocol = protocols.find_child_by_attribute("Protocol", "name", surface);
    if (!protocol) {
        protocol = protocols.append_child("Protocol");
        protocol.append_attribute("name") = surface;
    }
    pugi::xml_attribute active = protocol.attribute("active");
    // Assigning to a null attribute does nothing in pugixml, so a missing one has to be created
    // first.
    if (!active) active = protocol.append_attribute("active");
    active = "1";
    return true;
}

pugi::xml_node outputsOf(pugi::xml_node session, const std::string& track) {
    const pugi::xml_node route =
        session.child("Routes").find_child_by_attribute("Route", "name", track.c_str());
    return route.find_child_by_attribute("IO", "direction", "Output");
}

// The port's connections become the one to the interface's output, if any.
bool wire(pugi::xml_node io, const std::string& port, std::int32_t playback) {
    pugi::xml_node node = io.find_child_by_attribute("Port", "name", port.c_str());
    if (!node) return false;
    // The child is looked up afresh each time round, since the removed node can't be used to step
    // to the next.
    while (pugi::xml_node old = node.child("Connection"))
        node.remove_child(old);
    // Output 3 connects to "system:playback_3"; 0 or less leaves the port with no connection,
    // which still counts as success.
    if (playback > 0)
        node.append_child("Connection").append_attribute("other") =
            ("system:playback_" + std::to_string(playback)).c_str();
    return true;
}

// What the DAW writes for a lane's state and for a point at the start of its
// time domain.
constexpr const char* latchState = "Latch";
constexpr const char* beatDomain = "BeatTime";
constexpr std::size_t positionParameters = 3; // X, Y, Z

// The parameter number of a plug-in's Controllable, or nothing.
std::optional<unsigned long> parameterOf(pugi::xml_node controllable) {
    const std::string_view text = controllable.attribute("parameter").value();
    unsigned long n = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
    // The whole text has to be a number: "12" gives 12, while "", "12a" and "-1" give nothing.
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return n;
}

pugi::xml_node laneOf(pugi::xml_node processor, pugi::xml_node controllable) {
    // The optional is read without a test, so the control must be one that parameterOf accepts;
    // those from positionControls are. Parameter 3 looks for the lane "parameter-3".
    const std::string id = "parameter-" + std::to_string(*parameterOf(controllable));
    return processor.child("Automation")
        .find_child_by_attribute("AutomationList", "automation-id", id.c_str());
}

// A lane without points played while the transport is stopped gives the
// parameter's default, not the position the track holds: it starts at it.
bool latch(pugi::xml_node processor, pugi::xml_node controllable) {
    pugi::xml_node lane = laneOf(processor, controllable);
    if (!lane) return false;
    pugi::xml_attribute state = lane.attribute("state");
    if (!state) state = lane.append_attribute("state");
    state = latchState;
    pugi::xml_node events = lane.child("events");
    // Points already recorded are kept: from here on, only a lane with nothing but blanks gets a
    // starting point.
    if (std::string_view(events.text().get()).find_first_not_of(" \n") != std::string_view::npos)
        return true;
    if (!events) events = lane.append_child("events");
    const bool beats = std::string_view(lane.attribute("time-domain").value()) == beatDomain;
    const std::string value = controllable.attribute("value").value();
    // With a value of 0.5 the point is "b0 0.5" in beat time and "a0 0.5" otherwise; a control
    // without a value starts at 0.
    events.text() = ((beats ? "b0 " : "a0 ") + (value.empty() ? "0" : value) + "\n").c_str();
    return true;
}

pugi::xml_node pluginOf(const pugi::xml_document& doc, const std::string& track,
                        std::string_view uri) {
    // The URI is copied into a string because pugixml wants a terminated one, which a view doesn't
    // promise.
    return doc.child("Session")
        .child("Routes")
        .find_child_by_attribute("Route", "name", track.c_str())
        .find_child_by_attribute("Processor", "unique-id", std::string(uri).c_str());
}

// The plug-in's controls of its parameters 1, 2, 3: its three lowest
// numbered; none when it has fewer.
std::vector<pugi::xml_node> positionControls(pugi::xml_node processor) {
    std::vector<pugi::xml_node> controls;
    for (const pugi::xml_node c : processor.children("Controllable"))
        if (parameterOf(c)) controls.push_back(c);
    if (controls.size() < positionParameters) return {};
    // Neither file order nor consecutive numbers are assumed: controls 7, 2, 5, 4 give 2, 4, 5.
    // The comparison can read the numbers directly, as controls without one were left out above.
    std::partial_sort(
        controls.begin(), controls.begin() + positionParameters, controls.end(),
        [](pugi::xml_node a, pugi::xml_node b) { return *parameterOf(a) < *parameterOf(b); });
    controls.resize(positionParameters);
    return controls;
}

} // namespace

std::optional<std::string> patchSession(std::string_view xml,
                                        const std::vector<std::string>& tracks,
                                        const std::vector<std::int32_t>& outputs) {
    pugi::xml_document doc;
    if (!parseXml(doc, xml)) return std::nullopt;
    const pugi::xml_node session = doc.child("Session");
    if (!session) return std::nullopt;
    for (const char* surface : surfacesOn)
        if (!switchOn(session, surface)) return std::nullopt;
    for (const std::string& track : tracks) {
        const pugi::xml_node io = outputsOf(session, track);
        // Port names count from 1 and k from 0. With outputs {3, -1}, a track's "audio_out 1" goes
        // to playback 3 and its "audio_out 2" is left unconnected. A session with fewer ports than
        // outputs is refused.
        for (std::size_t k = 0; k < outputs.size(); ++k)
            if (!wire(io, track + "/audio_out " + std::to_string(k + 1), outputs[k]))
                return std::nullopt;
    }
    return xmlText(doc);
}

std::optional<std::string> latchPositionLanes(std::string_view xml,
                                              const std::vector<std::string>& tracks,
                                              std::string_view uri) {
    pugi::xml_document doc;
    if (!parseXml(doc, xml)) return std::nullopt;
    for (const std::string& track : tracks) {
        const pugi::xml_node processor = pluginOf(doc, track, uri);
        const auto controls = positionControls(processor);
        // A track without the plug-in also ends here, because a null processor has no controls.
        if (controls.empty()) return std::nullopt;
        for (const pugi::xml_node control : controls)
            if (!latch(processor, control)) return std::nullopt;
    }
    return xmlText(doc);
}

bool anyPositionLaneInLatch(std::string_view xml, const std::vector<std::string>& tracks,
                            std::string_view uri) {
    pugi::xml_document doc;
    if (!parseXml(doc, xml)) return false;
    for (const std::string& track : tracks) {
        const pugi::xml_node processor = pluginOf(doc, track, uri);
        const auto controls = positionControls(processor);
        // Unlike latchPositionLanes, a track without the plug-in is passed over, since one latched
        // track is enough for a yes.
        if (controls.empty()) continue;
        // The lane of the lowest numbered parameter stands for the track's three;
        // latchPositionLanes sets them together.
        const pugi::xml_node lane = laneOf(processor, controls.front());
        if (std::string_view(lane.attribute("state").value()) == latchState) return true;
    }
    return false;
}
