#include "session/ardour_config.h"

#include "common/numbers.h"

namespace {

constexpr std::string_view optionStart = R"(<Option name="osc-port" value=")";
constexpr std::string_view configEnd = "</Config>";

std::string option(std::int32_t port) {
    return std::string(optionStart) + std::to_string(port) + "\"/>";
}

} // namespace

std::int32_t oscPortIn(std::string_view config) {
    const std::size_t at = config.find(optionStart);
    if (at == std::string_view::npos) return dawDefaultOscPort;
    return leadingInt(config.substr(at + optionStart.size())).value_or(dawDefaultOscPort);
}

std::optional<std::string> withOscPort(std::string_view config, std::int32_t port) {
    if (config.find_first_not_of(" \t\r\n") == std::string_view::npos)
        return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Ardour>\n  <Config>\n    " +
               option(port) + "\n  </Config>\n</Ardour>\n";
    std::string out(config);
    const std::size_t at = out.find(optionStart);
    if (at != std::string::npos) {
        const std::size_t end = out.find("/>", at);
        if (end == std::string::npos) return std::nullopt;
        out.replace(at, end + 2 - at, option(port));
        return out;
    }
    const std::size_t close = out.find(configEnd);
    if (close == std::string::npos) return std::nullopt;
    const std::size_t lineStart = out.rfind('\n', close) + 1;
    const std::string indent = out.substr(lineStart, close - lineStart);
    out.insert(lineStart, indent + "  " + option(port) + "\n");
    return out;
}

std::string dawConfigPath(const char* xdgConfigHome, const std::string& home) {
    // Relative values are to be ignored, as the XDG rules say.
    const std::string base =
        xdgConfigHome && xdgConfigHome[0] == '/' ? std::string(xdgConfigHome) : home + "/.config";
    return base + "/ardour7/config";
}
