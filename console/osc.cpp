#include "console/osc.h"

#include "console/globals.h"

#include <algorithm>
#include <iostream>
#include <lo/lo.h>
#include <memory>
#include <netdb.h>
#include <sys/socket.h>

namespace {

struct AddressFree {
    void operator()(lo_address a) const { lo_address_free(a); }
};
using Address = std::unique_ptr<std::remove_pointer_t<lo_address>, AddressFree>;

// The destination is looked up once per change of host or port: a host that
// does not resolve would otherwise stall the loop on every message.
class Destination {
  public:
    lo_address get(const std::string& host, std::int32_t port) {
        if (!valid_ || host != host_ || port != port_) {
            host_ = host;
            port_ = port;
            valid_ = true;
            address_ = resolve(host, port);
        }
        return address_.get();
    }

    unsigned lookups = 0;

  private:
    Address resolve(const std::string& host, std::int32_t port) {
        ++lookups;
        if (host.empty() || port < 0 || port > 65535) return nullptr;
        const std::string service = std::to_string(port);
        addrinfo hints{};
        hints.ai_family = AF_UNSPEC;
        hints.ai_socktype = SOCK_DGRAM;
        addrinfo* found = nullptr;
        if (getaddrinfo(host.c_str(), service.c_str(), &hints, &found) != 0 || !found)
            return nullptr;
        // Prefer IPv4: DAWs usually listen there, and "localhost" lists ::1 first.
        const addrinfo* pick = found;
        for (const addrinfo* a = found; a; a = a->ai_next)
            if (a->ai_family == AF_INET) {
                pick = a;
                break;
            }
        char numeric[NI_MAXHOST];
        const bool ok = getnameinfo(pick->ai_addr, pick->ai_addrlen, numeric, sizeof numeric,
                                    nullptr, 0, NI_NUMERICHOST) == 0;
        freeaddrinfo(found);
        if (!ok) return nullptr;
        return Address(lo_address_new_with_proto(LO_UDP, numeric, service.c_str()));
    }

    std::string host_;
    std::int32_t port_ = 0;
    bool valid_ = false;
    Address address_;
};

Destination destination;

void send(const char* path, lo_message msg) {
    if (lo_address a = destination.get(prefServeur, prefPortD)) lo_send_message(a, path, msg);
    lo_message_free(msg);
}

} // namespace

unsigned oscLookupCount() {
    return destination.lookups;
}

float reaperValue(float v) {
    return std::clamp((v + 1.0f) / 2.0f, 0.0f, 1.0f);
}

void sendOSCcoordPluginArdour(std::int32_t track, std::int32_t plugin, std::int32_t param,
                              float value) {
    lo_message msg = lo_message_new();
    lo_message_add(msg, "iiif", track, plugin, param, value);
    send("/strip/plugin/parameter", msg);
}

void sendOSCcoordPluginReaper(std::int32_t track, std::int32_t plugin, std::int32_t param,
                              float value) {
    const std::string path = "/track/" + std::to_string(track) + "/fx/" + std::to_string(plugin) +
                             "/fxparam/" + std::to_string(param) + "/value";
    lo_message msg = lo_message_new();
    lo_message_add_float(msg, reaperValue(value));
    send(path.c_str(), msg);
}

void sendPosition(std::int32_t track, float x, float y, float z) {
    using Send = void (*)(std::int32_t, std::int32_t, std::int32_t, float);
    Send sendOne = nullptr;
    if (prefDAW == dawArdour) sendOne = sendOSCcoordPluginArdour;
    if (prefDAW == dawReaper) sendOne = sendOSCcoordPluginReaper;
    if (sendOne) {
        sendOne(track, 1, 1, x);
        sendOne(track, 1, 2, y);
        sendOne(track, 1, 3, z);
    }
    std::cout << " dtrack " << track << " in " << track << " x " << x << " y " << y << " z " << z
              << std::endl;
}

void gain(std::int32_t i) {
    const entree& e = tabEntree[static_cast<size_t>(i)];
    defTrack = e.track;
    sendPosition(e.track, e.x, e.y, e.z);
}
