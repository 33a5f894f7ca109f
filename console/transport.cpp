/*
 * Sends transport commands to the DAW as OSC messages and formats its playhead as a clock.
 * sendTransport refuses any DAW but Ardour, builds a message without arguments, hands its bytes to
 * sendOscDatagram, then asks oscFailing whether that worked. The clock text is computed separately
 * and keeps no state.
 */
#include "console/transport.h"

#include "common/status_line.h"
#include "common/traces.h"
#include "console/globals.h"
#include "console/osc.h"

#include <cmath>
#include <cstdio>
#include <lo/lo.h>
#include <memory>
#include <type_traits>
#include <vector>

namespace {

// Messages made by liblo must go back through lo_message_free, not delete, so the unique_ptr below
// needs this deleter.
struct MessageFree {
    void operator()(lo_message m) const { lo_message_free(m); }
};

// A hundred hours: longer than any session; a larger playhead is a bad report.
constexpr double longestClock = 100.0 * 3600.0;

} // namespace

const char* transportPath(TransportCommand command) {
    switch (command) {
    case TransportCommand::Start: return "/goto_start";
    case TransportCommand::Play: return "/transport_play";
    case TransportCommand::Stop: return "/transport_stop";
    }
    return "";
}

bool sendTransport(TransportCommand command) {
    if (prefDAW != dawArdour) {
        showStatus("Transport : seul Ardour se pilote depuis la console (DAW dans les préférences)",
                   StatusKind::Refused);
        return false;
    }
    const char* path = transportPath(command);
    const std::unique_ptr<std::remove_pointer_t<lo_message>, MessageFree> message(lo_message_new());
    // The length includes the path, so it must be asked with the same path that is serialised, or
    // the buffer would not fit.
    std::vector<char> datagram(lo_message_length(message.get(), path));
    lo_message_serialise(message.get(), path, datagram.data(), nullptr);
    // Read before sending: a changed time afterwards means the send posted its own status, which
    // must not be overwritten.
    const auto saidBefore = currentStatus().since;
    sendOscDatagram(datagram);
    if (oscFailing()) {
        // The first failure says why itself; later ones are said here.
        if (currentStatus().since == saidBefore)
            showStatus(std::string("Transport : ") + path +
                           " non envoyé, l'envoi OSC vers le DAW échoue ; vérifiez Serveur et "
                           "Port dans les préférences",
                       StatusKind::Refused);
        return false;
    }
    traceTransport(path);
    return true;
}

std::string transportClockText(std::optional<double> seconds) {
    if (!seconds || !std::isfinite(*seconds) || std::abs(*seconds) >= longestClock) return "--:--";
    constexpr int tenthsPerSecond = 10;
    // 2.3 s is 22.999... tenths in binary: a nudge far below a sample keeps it 23.
    constexpr double nudge = 1e-9;
    const auto tenths = static_cast<long>(std::floor(std::abs(*seconds) * tenthsPerSecond + nudge));
    // Everything is cut from whole tenths: 3725.4 s gives 37254 tenths, s = 3725, and
    // "01:02:05.4". The sign needs at least one tenth, so -0.04 s shows as "00:00:00.0" without a
    // minus.
    const long s = tenths / tenthsPerSecond;
    char text[32];
    std::snprintf(text, sizeof text, "%s%02ld:%02ld:%02ld.%ld", *seconds < 0 && tenths ? "-" : "",
                  s / 3600, s / 60 % 60, s % 60, tenths % tenthsPerSecond);
    return text;
}
