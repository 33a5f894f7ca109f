#include "console/osc.h"

#include "console/daw_following.h"
#include "console/globals.h"

#include "common/preferences_line.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <iostream>
#include <lo/lo.h>
#include <memory>
#include <netdb.h>
#include <sys/socket.h>
#include <thread>
#include <utility>
#include <vector>

namespace {

struct AddressFree {
    void operator()(lo_address a) const { lo_address_free(a); }
};
using Address = std::unique_ptr<std::remove_pointer_t<lo_address>, AddressFree>;

// One look-up of a host and port, done on a thread of its own so that a name
// the network is slow to answer never freezes the window.
struct Lookup {
    std::atomic<bool> done{false};
    Address address; // set before done, or nothing
    std::string error;
};

void resolve(Lookup& lookup, const std::string& host, std::int32_t port) {
    const std::string service = std::to_string(port);
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_DGRAM;
    addrinfo* found = nullptr;
    if (const int e = getaddrinfo(host.c_str(), service.c_str(), &hints, &found);
        e != 0 || !found) {
        lookup.error = e != 0 ? gai_strerror(e) : "no address";
        lookup.done.store(true, std::memory_order_release);
        return;
    }
    // Prefer IPv4: DAWs usually listen there, and "localhost" lists ::1 first.
    const addrinfo* pick = found;
    for (const addrinfo* a = found; a; a = a->ai_next)
        if (a->ai_family == AF_INET) {
            pick = a;
            break;
        }
    char numeric[NI_MAXHOST];
    if (getnameinfo(pick->ai_addr, pick->ai_addrlen, numeric, sizeof numeric, nullptr, 0,
                    NI_NUMERICHOST) == 0)
        lookup.address.reset(lo_address_new_with_proto(LO_UDP, numeric, service.c_str()));
    else
        lookup.error = "no numeric address";
    freeaddrinfo(found);
    lookup.done.store(true, std::memory_order_release);
}

// A message held while its destination is looked up; only the latest value of
// each parameter is kept.
struct Held {
    std::string path;
    std::int32_t track, plugin, param;
    float value;
    bool ardour;
};

// The destination is looked up once per change of host or port. A first
// send waits a moment for the answer (a numeric address or a local name comes
// at once); a slower one is sent when it comes, the loop going on meanwhile.
class Destination {
  public:
    Destination() = default;
    Destination(const Destination&) = delete;
    Destination& operator=(const Destination&) = delete;
    ~Destination() { joinEnded(true); }
    lo_address get(const std::string& host, std::int32_t port) {
        if (!valid_ || host != host_ || port != port_) restart(host, port);
        settle(firstWait);
        return address_.get();
    }
    bool pending() const { return lookup_ != nullptr; }
    void hold(Held message) {
        for (Held& h : held_)
            if (h.path == message.path && h.track == message.track && h.plugin == message.plugin &&
                h.param == message.param) {
                h.value = message.value;
                return;
            }
        held_.push_back(std::move(message));
    }
    // The look-up's answer, if it came: what was held is sent then.
    template <class Send> void poll(Send&& send) {
        settle(std::chrono::milliseconds(0));
        if (lookup_ || held_.empty()) return;
        std::vector<Held> out;
        out.swap(held_);
        for (const Held& h : out)
            send(h);
    }
    // Reported once until a send succeeds.
    void failed(const std::string& reason) {
        if (failing_) return;
        failing_ = true;
        std::cerr << "Envoi OSC impossible vers " << host_ << ":" << port_ << " : " << reason
                  << std::endl;
    }
    void succeeded() { failing_ = false; }
    bool failing() const { return failing_; }

    unsigned lookups = 0;

  private:
    static constexpr std::chrono::milliseconds firstWait{50};

    void restart(const std::string& host, std::int32_t port) {
        host_ = host;
        port_ = port;
        valid_ = true;
        address_.reset();
        held_.clear();
        failing_ = false;
        ++lookups;
        lookup_.reset();
        if (host.empty() || port < 0 || port > maxPort) return;
        lookup_ = std::make_shared<Lookup>();
        joinEnded();
        threads_.push_back({lookup_, std::thread([lookup = lookup_, host, port] {
                                resolve(*lookup, host, port);
                            })});
    }
    // A look-up still running when the program ends would use the C
    // library's resolver while exit tears it down: the program waits for it.
    void joinEnded(bool all = false) {
        for (auto it = threads_.begin(); it != threads_.end();)
            if (all || it->first->done.load(std::memory_order_acquire)) {
                it->second.join();
                it = threads_.erase(it);
            } else {
                ++it;
            }
    }
    void settle(std::chrono::milliseconds wait) {
        if (!lookup_) return;
        const auto end = std::chrono::steady_clock::now() + wait;
        while (!lookup_->done.load(std::memory_order_acquire)) {
            if (std::chrono::steady_clock::now() >= end) return;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        address_ = std::move(lookup_->address);
        const std::string error = lookup_->error;
        lookup_.reset();
        if (!address_) {
            held_.clear();
            failed(error);
        }
    }

    std::string host_;
    std::int32_t port_ = 0;
    bool valid_ = false;
    bool failing_ = false;
    Address address_;
    std::shared_ptr<Lookup> lookup_;
    std::vector<std::pair<std::shared_ptr<Lookup>, std::thread>> threads_;
    std::vector<Held> held_;
};

Destination destination;

void transmit(const Held& h);

void send(Held message) {
    lo_address a = destination.get(prefServeur, prefPortD);
    if (destination.pending()) return destination.hold(std::move(message));
    if (!a) return;
    transmit(message);
}

void transmit(const Held& h) {
    lo_address a = destination.get(prefServeur, prefPortD);
    if (!a) return;
    lo_message msg = lo_message_new();
    if (h.ardour)
        lo_message_add(msg, "iiif", h.track, h.plugin, h.param, h.value);
    else
        lo_message_add_float(msg, reaperValue(h.value));
    if (lo_send_message(a, h.path.c_str(), msg) < 0)
        destination.failed(lo_address_errstr(a) ? lo_address_errstr(a) : "send failed");
    else
        destination.succeeded();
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
    send({"/strip/plugin/parameter", track, plugin, param, value, true});
}

void sendOSCcoordPluginReaper(std::int32_t track, std::int32_t plugin, std::int32_t param,
                              float value) {
    const std::string path = "/track/" + std::to_string(track) + "/fx/" + std::to_string(plugin) +
                             "/fxparam/" + std::to_string(param) + "/value";
    send({path, track, plugin, param, value, false});
}

void pollOsc() {
    destination.poll(transmit);
}

bool oscFailing() {
    return destination.failing();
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
    noteSentPosition(track, x, y, z);
}

void sendObjectPosition(std::int32_t i) {
    const entree& e = tabEntree[static_cast<size_t>(i)];
    lastSentTrack = e.track;
    noteSender(e.track, i);
    sendPosition(e.track, e.x, e.y, e.z);
}
