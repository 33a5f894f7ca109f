/*
 * Turns the text of a preferences line into a host and port, and back into text. Brackets are
 * stripped on reading and put back on writing, so that a colon inside an IPv6 address is never
 * taken for the one before a port. Both the destination's port and the listening port go through
 * the same digit and range check.
 */
#include "console/adm/destinations.h"

#include "common/preferences_line.h"

#include <algorithm>

namespace {

std::optional<std::int32_t> sendablePort(std::string_view text) {
    const bool digits = !text.empty() && std::all_of(text.begin(), text.end(),
                                                     [](char c) { return c >= '0' && c <= '9'; });
    // Signs, blanks and an empty text stop here, so "host:" with nothing after the colon is
    // refused rather than given the default port.
    if (!digits) return std::nullopt;
    const auto port = portValue(text);
    if (!port || *port < 1) return std::nullopt;
    return port;
}

// The file is read a line and a word at a time: a blank or a line break in a
// host would cut it.
bool usableHost(std::string_view host) {
    return !host.empty() && std::none_of(host.begin(), host.end(), [](char c) {
        return static_cast<unsigned char>(c) <= ' ' || c == '\x7f' || c == '[' || c == ']';
    });
}

} // namespace

std::optional<AdmDestination> admDestination(std::string_view value) {
    std::string_view host = value;
    std::optional<std::string_view> port;
    // "[::1]:4005" gives host "::1" and port "4005"; "[::1]" alone leaves the port unset, hence
    // 4001.
    if (!value.empty() && value.front() == '[') {
        const std::size_t close = value.find(']');
        if (close == std::string_view::npos) return std::nullopt;
        host = value.substr(1, close - 1);
        const std::string_view rest = value.substr(close + 1);
        if (!rest.empty()) {
            if (rest.front() != ':') return std::nullopt;
            port = rest.substr(1);
        }
    } else if (const std::size_t colon = value.find(':');
               colon != std::string_view::npos &&
               value.find(':', colon + 1) == std::string_view::npos) {
        host = value.substr(0, colon);
        port = value.substr(colon + 1);
    }
    if (!usableHost(host)) return std::nullopt;
    AdmDestination destination{std::string(host), admPort};
    if (port) {
        const auto p = sendablePort(*port);
        if (!p) return std::nullopt;
        destination.port = *p;
    }
    return destination;
}

std::string admDestinationText(const AdmDestination& destination) {
    const bool ipv6 = destination.host.find(':') != std::string::npos;
    return (ipv6 ? "[" + destination.host + "]" : destination.host) + ":" +
           std::to_string(destination.port);
}

std::optional<std::int32_t> admInPort(std::string_view value) {
    return sendablePort(value);
}
