#include "session/daw_hook.h"

#include "session/ardour_config.h"
#include "session/xml_text.h"

#include <filesystem>

namespace {

// The DAW keeps a hook's signals as a bit string, one bit a signal in its
// own order, the last signal first: 49 signals in version 7, the timer that
// fires ten times a second the 48th (from 0: 47).
constexpr std::size_t dawSignals = 49;
constexpr std::size_t tenthTimer = 47;
// A hook's id; the DAW numbers its own objects from 1 up, far below this.
constexpr const char* hookId = "8589934592001";

std::string base64(std::string_view in) {
    static constexpr char digits[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    std::size_t i = 0;
    for (; i + 2 < in.size(); i += 3) {
        const unsigned v = (static_cast<unsigned char>(in[i]) << 16) |
                           (static_cast<unsigned char>(in[i + 1]) << 8) |
                           static_cast<unsigned char>(in[i + 2]);
        for (int shift = 18; shift >= 0; shift -= 6)
            out += digits[(v >> shift) & 63];
    }
    if (const std::size_t rest = in.size() - i; rest > 0) {
        unsigned v = static_cast<unsigned char>(in[i]) << 16;
        if (rest == 2) v |= static_cast<unsigned char>(in[i + 1]) << 8;
        out += digits[(v >> 18) & 63];
        out += digits[(v >> 12) & 63];
        out += rest == 2 ? digits[(v >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

// A Lua long string holding the text whatever it holds.
std::string luaString(const std::string& text) {
    std::string level;
    while (text.find("]" + level + "]") != std::string::npos)
        level += '=';
    return "[" + level + "[\n" + text + "]" + level + "]";
}

// The hook as the DAW saves it: a Lua chunk that fills the table s with the
// name, the script, the factory's chunk and its parameters.
std::string savedHook(const std::string& script, const std::string& handFile) {
    // The DAW's loader calls this chunk with the parameters; the script's
    // own header function is not one of the hook's globals.
    const std::string factory = "function ardour () end\n" + script + "\nreturn factory (...)\n";
    return std::string("s = {} s[\"n\"] = ") + luaString(handHookName) +
           " s[\"s\"] = " + luaString(script) + " s[\"f\"] = " + luaString(factory) +
           " s[\"a\"] = {} s[\"a\"][\"hand\"] = " + luaString(handFile) + " ";
}

} // namespace

std::optional<std::string> withHandHook(std::string_view uiScripts, const std::string& script,
                                        const std::string& handFile) {
    pugi::xml_document doc;
    pugi::xml_node root = dawFileRoot(doc, uiScripts, "UIScripts");
    if (!root) return std::nullopt;
    pugi::xml_node hooks = root.child("ActionHooks");
    if (!hooks) hooks = root.append_child("ActionHooks");
    while (pugi::xml_node old = hooks.find_child_by_attribute("LuaCallback", "name", handHookName))
        hooks.remove_child(old);
    pugi::xml_node hook = hooks.append_child("LuaCallback");
    hook.append_attribute("lua") = "Lua 5.3";
    hook.append_attribute("id") = hookId;
    hook.append_attribute("name") = handHookName;
    std::string signals(dawSignals, '0');
    signals[dawSignals - 1 - tenthTimer] = '1';
    hook.append_attribute("signals") = signals.c_str();
    hook.append_child(pugi::node_pcdata).set_value(base64(savedHook(script, handFile)).c_str());
    return xmlText(doc);
}

std::string dawHooksPath(const char* xdgConfigHome, const std::string& home) {
    return (std::filesystem::path(dawConfigPath(xdgConfigHome, home)).parent_path() / "ui_scripts")
        .string();
}
