#include "session/session_xml.h"

namespace {

constexpr std::string_view oscOff = R"x(<Protocol name="Open Sound Control (OSC)" active="0"/>)x";
constexpr std::string_view oscOn = R"x(<Protocol name="Open Sound Control (OSC)" active="1"/>)x";

bool replaceOnce(std::string& text, std::string_view from, std::string_view to) {
    const std::size_t at = text.find(from);
    if (at == std::string::npos) return false;
    text.replace(at, from.size(), to);
    return true;
}

// The port's empty element becomes one holding its connection, indented as
// the DAW indents it.
bool connect(std::string& xml, const std::string& port, std::int32_t playback) {
    const std::string empty = "<Port type=\"audio\" name=\"" + port + "\"/>";
    const std::size_t at = xml.find(empty);
    if (at == std::string::npos) return false;
    const std::size_t lineStart = xml.rfind('\n', at) + 1;
    const std::string indent = xml.substr(lineStart, at - lineStart);
    const std::string full = "<Port type=\"audio\" name=\"" + port + "\">\n" + indent +
                             "  <Connection other=\"system:playback_" + std::to_string(playback) +
                             "\"/>\n" + indent + "</Port>";
    xml.replace(at, empty.size(), full);
    return true;
}

} // namespace

std::optional<std::string> patchSession(std::string_view xml,
                                        const std::vector<std::string>& tracks,
                                        const std::vector<std::int32_t>& outputs) {
    std::string out(xml);
    if (out.find(oscOn) == std::string::npos && !replaceOnce(out, oscOff, oscOn))
        return std::nullopt;
    for (const std::string& track : tracks)
        for (std::size_t k = 0; k < outputs.size(); ++k) {
            if (outputs[k] <= 0) continue;
            if (!connect(out, track + "/audio_out " + std::to_string(k + 1), outputs[k]))
                return std::nullopt;
        }
    return out;
}
