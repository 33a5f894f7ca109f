/*
 * Reads and edits the DAW's XML configuration as text, leaving file access to the caller. Reading
 * the port and setting it go through the same lookup of the Option element under Ardour/Config, so
 * both see the same setting. Reads fall back to a default or to nothing, while an edit of text
 * with no usable root returns nothing.
 */
#include "session/ardour_config.h"

#include "common/numbers.h"
#include "session/xml_text.h"

namespace {

constexpr const char* portOption = "osc-port";

pugi::xml_node portNode(const pugi::xml_document& doc) {
    return doc.child("Ardour").child("Config").find_child_by_attribute("Option", "name",
                                                                       portOption);
}

} // namespace

std::int32_t oscPortIn(std::string_view config) {
    pugi::xml_document doc;
    if (!parseXml(doc, config)) return dawDefaultOscPort;
    const pugi::xml_node option = portNode(doc);
    // A missing element gives a null pugixml node, whose attribute reads as an empty string, so no
    // separate check for the option is needed.
    return leadingInt(option.attribute("value").as_string()).value_or(dawDefaultOscPort);
}

std::optional<std::string> withOscPort(std::string_view config, std::int32_t port) {
    pugi::xml_document doc;
    pugi::xml_node root = dawFileRoot(doc, config, "Ardour");
    if (!root) return std::nullopt;
    pugi::xml_node settings = root.child("Config");
    if (!settings) settings = root.prepend_child("Config");
    pugi::xml_node option = portNode(doc);
    if (!option) {
        option = settings.append_child("Option");
        option.append_attribute("name") = portOption;
        // The attribute is created empty so that the assignment below serves both a new option and
        // one already there.
        option.append_attribute("value");
    }
    option.attribute("value") = std::to_string(port).c_str();
    return xmlText(doc);
}

// A null or empty xdgConfigHome falls back to home too, since its first character is then not a
// slash.
std::string dawConfigPath(const char* xdgConfigHome, const std::string& home) {
    // Relative values are to be ignored, as the XDG rules say.
    const std::string base =
        xdgConfigHome && xdgConfigHome[0] == '/' ? std::string(xdgConfigHome) : home + "/.config";
    return base + "/ardour7/config";
}

std::optional<int> interfaceOutputs(std::string_view config) {
    constexpr const char* dummyBackend = "None (Dummy)";
    constexpr int dummyOutputs = 8;
    pugi::xml_document doc;
    if (!parseXml(doc, config)) return std::nullopt;
    const pugi::xml_node active = doc.child("Ardour")
                                      .child("Extra")
                                      .child("AudioMIDISetup")
                                      .child("EngineStates")
                                      .find_child_by_attribute("State", "active", "1");
    // Without an active State the backend reads as an empty string and the result is nothing.
    if (std::string_view(active.attribute("backend").value()) == dummyBackend) return dummyOutputs;
    return std::nullopt;
}
