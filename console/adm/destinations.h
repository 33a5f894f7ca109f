#pragma once
// The preferences' ADM-OSC lines: "adm=HOST[:PORT]", one per renderer or
// other receiver, and "admIn=PORT", where the console listens. The values
// only; the preferences file applies them.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The standard's: a sender sends to 4001, queries are answered on 4002.
constexpr std::int32_t admPort = 4001;
constexpr std::int32_t admReplyPort = 4002;

struct AdmDestination {
    std::string host;
    std::int32_t port = admPort;
    bool operator==(const AdmDestination& o) const { return host == o.host && port == o.port; }
};

// HOST, HOST:PORT, [IPv6] or [IPv6]:PORT; an IPv6 address without brackets is
// all host. Nothing for an empty host, one with a blank or a control
// character, or a port that is not 1 to 65535 in digits: the DAW's host and
// port are held to the same.
std::optional<AdmDestination> admDestination(std::string_view value);
// The value as the file writes it, which admDestination reads back the same.
std::string admDestinationText(const AdmDestination& destination);

// The port listened on; nothing (not listening) for anything but 1 to 65535
// in digits.
std::optional<std::int32_t> admInPort(std::string_view value);
