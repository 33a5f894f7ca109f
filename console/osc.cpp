#include "console/osc.h"

#include "common/traces.h"
#include "console/adm/axes.h"
#include "console/adm/message.h"
#include "console/adm/rate.h"
#include "console/globals.h"

#include "common/preferences_line.h"
#include "common/status_line.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <iostream>
#include <limits>
#include <lo/lo.h>
#include <map>
#include <memory>
#include <netdb.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

// Where the messages go: a UDP socket of the address's family, and the
// address. liblo builds and lays out each message; the datagram goes out
// with one system call, as liblo's own send would make it, without the
// buffer liblo allocates and frees for every message.
class Target {
  public:
    explicit Target(const addrinfo& a)
        : fd_(::socket(a.ai_family, SOCK_DGRAM | SOCK_CLOEXEC, 0)), length_(a.ai_addrlen) {
        std::memcpy(&to_, a.ai_addr, a.ai_addrlen);
    }
    Target(const Target&) = delete;
    Target& operator=(const Target&) = delete;
    ~Target() {
        if (fd_ >= 0) ::close(fd_);
    }
    bool ok() const { return fd_ >= 0; }
    // False, with errno, when the system refused the datagram.
    bool send(const std::vector<char>& datagram) const {
        return ::sendto(fd_, datagram.data(), datagram.size(), MSG_NOSIGNAL,
                        reinterpret_cast<const sockaddr*>(&to_), length_) >= 0;
    }

  private:
    int fd_;
    sockaddr_storage to_{};
    socklen_t length_;
};
using Address = std::unique_ptr<Target>;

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
    auto target = std::make_unique<Target>(*pick);
    if (target->ok())
        lookup.address = std::move(target);
    else
        lookup.error = std::strerror(errno);
    freeaddrinfo(found);
    lookup.done.store(true, std::memory_order_release);
}

// One message to the DAW; its address pattern outlives the send.
struct Message {
    const char* path;
    std::int32_t track, plugin, param;
    float value;
    bool ardour;
};

// A message held while its destination is looked up; only the latest value of
// each parameter is kept.
struct Held {
    std::string path;
    std::int32_t track, plugin, param;
    float value;
    bool ardour;

    Message message() const { return {path.c_str(), track, plugin, param, value, ardour}; }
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
    const Target* get(const std::string& host, std::int32_t port) {
        if (!valid_ || host != host_ || port != port_) restart(host, port);
        settle(firstWait);
        return address_.get();
    }
    bool pending() const { return lookup_ != nullptr; }
    void hold(const Message& m) {
        for (Held& h : held_)
            if (h.path == m.path && h.track == m.track && h.plugin == m.plugin &&
                h.param == m.param) {
                h.value = m.value;
                return;
            }
        held_.push_back({m.path, m.track, m.plugin, m.param, m.value, m.ardour});
    }
    // Kept in order, each being a command; a key held down repeats the last one,
    // which then adds nothing.
    void holdDatagram(const std::vector<char>& datagram) {
        if (heldDatagrams_.empty() || heldDatagrams_.back() != datagram)
            heldDatagrams_.push_back(datagram);
    }
    // The look-up's answer, if it came: what was held is sent then.
    template <class Send, class SendDatagram> void poll(Send&& send, SendDatagram&& sendDatagram) {
        settle(std::chrono::milliseconds(0));
        if (lookup_) return;
        std::vector<Held> out;
        out.swap(held_);
        for (const Held& h : out)
            send(h.message());
        std::vector<std::vector<char>> datagrams;
        datagrams.swap(heldDatagrams_);
        for (const std::vector<char>& d : datagrams)
            sendDatagram(d);
    }
    // Reported once until a send succeeds, on standard error and on the
    // status line, with what to do.
    void failed(const std::string& reason) {
        if (failing_) return;
        failing_ = true;
        const std::string said = "Envoi OSC impossible vers " +
                                 (host_.empty() ? std::string("(aucun serveur)") : host_) + ":" +
                                 std::to_string(port_) + " : " + reason;
        std::cerr << said << std::endl;
        showStatus(said, StatusKind::Refused);
    }
    void succeeded() { failing_ = false; }
    bool failing() const { return failing_; }

    unsigned lookups = 0;

  private:
    static constexpr std::chrono::milliseconds firstWait{50};

    // What the preferences leave impossible to send to, and what to do.
    static const char* unusableReason(const std::string& host, std::int32_t port) {
        if (host.empty())
            return "aucun serveur ; indiquez celui du DAW dans les préférences (127.0.0.1 s'il "
                   "tourne sur cette machine)";
        if (port == 0)
            return "aucun port ; indiquez celui du DAW dans les préférences (3819 pour Ardour)";
        if (port < 0 || port > maxPort)
            return "port hors de 1 à 65535 ; corrigez-le dans les préférences";
        return nullptr;
    }

    void restart(const std::string& host, std::int32_t port) {
        host_ = host;
        port_ = port;
        valid_ = true;
        address_.reset();
        held_.clear();
        heldDatagrams_.clear();
        failing_ = false;
        ++lookups;
        lookup_.reset();
        if (const char* unusable = unusableReason(host, port)) return failed(unusable);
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
            heldDatagrams_.clear();
            failed(error + " ; vérifiez Serveur dans les préférences");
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
    std::vector<std::vector<char>> heldDatagrams_;
};

Destination destination;

struct MessageFree {
    void operator()(lo_message m) const { lo_message_free(m); }
};
using OwnedMessage = std::unique_ptr<std::remove_pointer_t<lo_message>, MessageFree>;

// One message of each shape, built once and refilled before each send: liblo
// keeps a message's arguments in place (lo_message_get_argv), and a drag sends
// thousands of messages a second, each of which would otherwise build and
// free its own.
class Reused {
  public:
    Reused() {
        lo_message_add(ardour_.get(), "iiif", 0, 0, 0, 0.0f);
        lo_message_add_float(reaper_.get(), 0.0f);
    }
    lo_message fill(const Message& m) {
        if (!m.ardour) {
            set(lo_message_get_argv(reaper_.get())[0], reaperValue(m.value));
            return reaper_.get();
        }
        lo_arg** arg = lo_message_get_argv(ardour_.get());
        set(arg[0], m.track);
        set(arg[1], m.plugin);
        set(arg[2], m.param);
        set(arg[3], m.value);
        return ardour_.get();
    }

  private:
    // The arguments lie four bytes apart, not as aligned as the union: bytes.
    template <class T> static void set(lo_arg* arg, T value) {
        std::memcpy(reinterpret_cast<char*>(arg), &value, sizeof value);
    }

    OwnedMessage ardour_{lo_message_new()}, reaper_{lo_message_new()};
};

void sendMessage(const Message& m) {
    const Target* target = destination.get(prefServeur, prefPortD);
    if (destination.pending()) return destination.hold(m);
    if (!target) return;
    static Reused messages;
    static std::vector<char> datagram;
    const lo_message message = messages.fill(m);
    datagram.resize(lo_message_length(message, m.path));
    lo_message_serialise(message, m.path, datagram.data(), nullptr);
    if (target->send(datagram))
        destination.succeeded();
    else
        destination.failed(std::string(std::strerror(errno)) +
                           " ; vérifiez Serveur et Port dans les préférences");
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
    sendMessage({"/strip/plugin/parameter", track, plugin, param, value, true});
}

void sendOSCcoordPluginReaper(std::int32_t track, std::int32_t plugin, std::int32_t param,
                              float value) {
    const std::string path = "/track/" + std::to_string(track) + "/fx/" + std::to_string(plugin) +
                             "/fxparam/" + std::to_string(param) + "/value";
    sendMessage({path.c_str(), track, plugin, param, value, false});
}

void sendOscDatagram(const std::vector<char>& datagram) {
    const Target* target = destination.get(prefServeur, prefPortD);
    if (destination.pending()) return destination.holdDatagram(datagram);
    if (!target) return;
    if (target->send(datagram))
        destination.succeeded();
    else
        destination.failed(std::string(std::strerror(errno)) +
                           " ; vérifiez Serveur et Port dans les préférences");
}

namespace {

// The ADM-OSC receivers: each looked up and said when failing as the DAW is,
// each position at the standard's rate at most.
struct AdmSending {
    std::vector<AdmDestination> to; // what the indices below stand for
    std::map<std::string, std::unique_ptr<Destination>> targets;
    AdmRate rate;
};

AdmSending& admSending() {
    static AdmSending adm;
    if (adm.to != prefAdm) { // the preferences changed: what was held was for others
        adm.to = prefAdm;
        adm.rate = AdmRate{};
    }
    return adm;
}

void sendAdmDatagram(const AdmDestination& d, const std::vector<char>& datagram) {
    std::unique_ptr<Destination>& slot = admSending().targets[admDestinationText(d)];
    if (!slot) slot = std::make_unique<Destination>();
    const Target* target = slot->get(d.host, d.port);
    if (slot->pending()) return slot->holdDatagram(datagram);
    if (!target) return;
    if (target->send(datagram))
        slot->succeeded();
    else
        slot->failed(std::string(std::strerror(errno)) +
                     " ; vérifiez cette destination ADM-OSC dans les préférences");
}

void sendAdm(std::int32_t track, float x, float y, float z) {
    if (track < 1 || prefAdm.empty()) return; // track 0 reaches no object there either
    AdmSending& adm = admSending();
    const AdmPoint at = admFromRoom({x, y, z});
    const auto now = AdmRate::Clock::now();
    for (std::size_t i = 0; i < adm.to.size(); ++i)
        if (adm.rate.offer(static_cast<std::int32_t>(i), track, at, now))
            sendAdmDatagram(adm.to[i], admXyzMessage(track, at));
}

void pollAdm() {
    if (prefAdm.empty()) return;
    AdmSending& adm = admSending();
    for (const AdmRate::Send& s : adm.rate.due(AdmRate::Clock::now()))
        sendAdmDatagram(adm.to[static_cast<std::size_t>(s.destination)],
                        admXyzMessage(s.object, s.position));
    for (const AdmDestination& d : adm.to)
        if (const auto it = adm.targets.find(admDestinationText(d)); it != adm.targets.end())
            it->second->poll(
                [](const Message&) {},
                [&](const std::vector<char>& datagram) { sendAdmDatagram(d, datagram); });
}

} // namespace

void pollOsc() {
    destination.poll(sendMessage, sendOscDatagram);
    pollAdm();
}

bool oscFailing() {
    return destination.failing();
}

namespace {

PositionSent positionSent = nullptr;

void sendPositionOf(std::int32_t track, std::int32_t object, float x, float y, float z) {
    using Send = void (*)(std::int32_t, std::int32_t, std::int32_t, float);
    Send sendOne = nullptr;
    if (prefDAW == dawArdour) sendOne = sendOSCcoordPluginArdour;
    if (prefDAW == dawReaper) sendOne = sendOSCcoordPluginReaper;
    if (prefDAW == dawArdour && prefRendu > 0) {
        // Track k feeds the bus's input k, whose X, Y, Z come k-th in its
        // plug-in; a track past its inputs would set the plug-in's other
        // controls, so it sends nothing.
        constexpr std::int32_t lastAddressable = std::numeric_limits<std::int32_t>::max() / 3;
        if (track >= 1 && track < prefRendu && track <= lastAddressable) {
            const std::int32_t first = 3 * track - 2;
            sendOne(prefRendu, 1, first, x);
            sendOne(prefRendu, 1, first + 1, y);
            sendOne(prefRendu, 1, first + 2, z);
        } else if (consoleModel.prefs.renduRefused.insert(track).second) {
            const std::string said = "Piste " + std::to_string(track) +
                                     " : le bus de rendu n'a d'entrées que pour les pistes 1 à " +
                                     std::to_string(prefRendu - 1) +
                                     " ; rien n'est envoyé pour elle (refaites la session pour "
                                     "la scène, ou changez la piste de l'objet)";
            std::cerr << said << std::endl;
            showStatus(said, StatusKind::Refused);
        }
    } else if (sendOne) {
        sendOne(track, 1, 1, x);
        sendOne(track, 1, 2, y);
        sendOne(track, 1, 3, z);
    }
    // Beside the DAW's, whatever the DAW chosen.
    sendAdm(track, x, y, z);
    traceSentPosition(track, x, y, z);
    if (positionSent) positionSent(track, object, x, y, z);
}

} // namespace

void onPositionSent(PositionSent listener) {
    positionSent = listener;
}

void sendPosition(std::int32_t track, float x, float y, float z, std::int32_t object) {
    sendPositionOf(track, object, x, y, z);
}
