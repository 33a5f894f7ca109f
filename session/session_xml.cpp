#include "session/session_xml.h"

#include "session/xml_text.h"

namespace {

// The surfaces a session made here has on.
constexpr const char* surfacesOn[] = {oscSurfaceName, webSocketsSurfaceName};

bool switchOn(pugi::xml_node session, const char* surface) {
    pugi::xml_node protocols = session.child("ControlProtocols");
    if (!protocols) return false;
    pugi::xml_node protocol = protocols.find_child_by_attribute("Protocol", "name", surface);
    if (!protocol) {
        protocol = protocols.append_child("Protocol");
        protocol.append_attribute("name") = surface;
    }
    pugi::xml_attribute active = protocol.attribute("active");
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
    while (pugi::xml_node old = node.child("Connection"))
        node.remove_child(old);
    if (playback > 0)
        node.append_child("Connection").append_attribute("other") =
            ("system:playback_" + std::to_string(playback)).c_str();
    return true;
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
        for (std::size_t k = 0; k < outputs.size(); ++k)
            if (!wire(io, track + "/audio_out " + std::to_string(k + 1), outputs[k]))
                return std::nullopt;
    }
    return xmlText(doc);
}
