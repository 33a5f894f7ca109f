// Cost of one position send (three OSC messages) against three raw UDP
// sendto calls of the same bytes on loopback, and of a drag step of the main
// window moving 1 and 100 objects.

#include "console/globals.h"
#include "console/main_window.h"
#include "console/osc.h"
#include "console/view_mapping.h"

#include <arpa/inet.h>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <lo/lo.h>
#include <netinet/in.h>
#include <sstream>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace {

// Each timing loop is sized by this, so the totals compare: 20,000 position sends raw and through
// the console, and as many object moves in a drag (20,000 steps of one object, or 200 steps of
// 100).
constexpr int rounds = 20000;

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// The bytes sendObjectPosition sends for one object, one datagram per coordinate.
std::vector<std::vector<char>> datagrams(const entree& e) {
    std::vector<std::vector<char>> out;
    const float values[] = {e.x, e.y, e.z};
    // Parameters are numbered from 1 on the wire but indexed from 0 in values, hence param - 1: x
    // goes out as 1, y as 2, z as 3.
    for (int param = 1; param <= 3; ++param) {
        lo_message m = lo_message_new();
        lo_message_add(m, "iiif", e.track, 1, param, values[param - 1]);
        size_t size = 0;
        // Given a null destination, liblo allocates the buffer itself and the caller must free it,
        // so the bytes are copied into out first.
        void* bytes = lo_message_serialise(m, "/strip/plugin/parameter", nullptr, &size);
        out.emplace_back(static_cast<char*>(bytes), static_cast<char*>(bytes) + size);
        free(bytes);
        lo_message_free(m);
    }
    return out;
}

// Returns the total for all rounds, not the time per send. One socket serves every round, and
// opening and closing it stay outside the clock.
double rawSeconds(int port, const std::vector<std::vector<char>>& messages) {
    const int fd = socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(static_cast<uint16_t>(port));
    inet_pton(AF_INET, "127.0.0.1", &to.sin_addr);
    const auto start = Clock::now();
    for (int i = 0; i < rounds; ++i)
        for (const auto& m : messages)
            sendto(fd, m.data(), m.size(), 0, reinterpret_cast<const sockaddr*>(&to), sizeof to);
    const double s = secondsSince(start);
    close(fd);
    return s;
}

double gainSeconds(const std::string& host, int port) {
    prefDAW = dawArdour;
    prefServeur = host;
    prefPortD = port;
    std::ostringstream sink; // the trace's formatting counts, the terminal does not
    std::streambuf* old = std::cout.rdbuf(sink.rdbuf());
    const auto start = Clock::now();
    for (int i = 0; i < rounds; ++i) {
        sendObjectPosition(0);
        // Emptied past 1 MiB, so the captured trace cannot grow with the number of rounds.
        if (sink.tellp() > (1 << 20)) sink.str("");
    }
    const double s = secondsSince(start);
    // The stream's own buffer goes back before sink is destroyed; otherwise std::cout would keep a
    // dangling pointer.
    std::cout.rdbuf(old);
    return s;
}

// A drag step back and forth in the top view, everything moving (mode 2).
double dragSeconds(int port, size_t objects) {
    prefDAW = dawArdour;
    prefServeur = "127.0.0.1";
    prefPortD = port;
    tabEntree.assign(objects, tabEntree.front());
    objActif = 0;
    objMove = MoveMode::All;
    flagObjActif = true;
    dragFrom.x = 250;
    dragFrom.y = 200;
    sf::Event move;
    move.type = sf::Event::MouseMoved;
    std::ostringstream sink;
    std::streambuf* old = std::cout.rdbuf(sink.rdbuf());
    // objects must lie between 1 and rounds: beyond that the division gives 0 steps, and the
    // average below has nothing to divide by.
    const int steps = rounds / static_cast<int>(objects);
    const auto start = Clock::now();
    for (int i = 0; i < steps; ++i) {
        // The pointer alternates between x = 250 and 251, starting where dragFrom was set, so it
        // never wanders however many steps run.
        move.mouseMove = {250 + (i & 1), 200};
        onMouseMove(move.mouseMove);
        if (sink.tellp() > (1 << 20)) sink.str("");
    }
    const double s = secondsSince(start) / steps;
    std::cout.rdbuf(old);
    return s;
}

// The pointer-to-room mapping of one step.
double mappingSeconds() {
    // Being volatile, the sum must really be stored, which keeps the compiler from dropping the
    // loop.
    volatile float keep = 0;
    const auto start = Clock::now();
    for (int i = 0; i < rounds; ++i)
        keep = keep + objetCoordFromPDessus(250.f + static_cast<float>(i & 1), 200.f).x;
    return secondsSince(start) / rounds;
}

} // namespace

int main() {
    // A receiver that never reads: loopback drops what overflows it.
    const int sink = socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in at{};
    at.sin_family = AF_INET;
    inet_pton(AF_INET, "127.0.0.1", &at.sin_addr);
    socklen_t len = sizeof at;
    // The port was left at 0, so bind picks a free one and getsockname reads back which.
    if (bind(sink, reinterpret_cast<sockaddr*>(&at), sizeof at) != 0 ||
        getsockname(sink, reinterpret_cast<sockaddr*>(&at), &len) != 0) {
        std::perror("bind");
        return 1;
    }
    const int port = ntohs(at.sin_port);

    entree e;
    e.track = 4;
    e.x = 0.5f;
    e.y = -0.25f;
    // The table's only object is the one serialised for the raw sends, so both measurements carry
    // the same position.
    tabEntree = {e};

    const double raw = rawSeconds(port, datagrams(e));
    std::printf("raw sendto x3:            %8.3f us per send\n", raw / rounds * 1e6);
    for (const char* host : {"127.0.0.1", "localhost"}) {
        const double g = gainSeconds(host, port);
        std::printf("gain, host %-12s   %8.3f us per send  (%.2f x raw)\n", host, g / rounds * 1e6,
                    g / raw);
    }
    const double rawSend = raw / rounds, mapping = mappingSeconds();
    for (size_t n : {size_t{1}, size_t{100}}) {
        const double step = dragSeconds(port, n);
        // The least a step could cost: one mapping of the pointer plus n raw sends. With 3 us a
        // send and 0.1 us a mapping, 100 objects give 300.1 us.
        const double floor = static_cast<double>(n) * rawSend + mapping;
        std::printf("drag step, %3zu objects   %8.3f us per step  (%.2f x raw sends + mapping)\n",
                    n, step * 1e6, step / floor);
    }
    // Kept open until here so that the port stays bound during every measurement.
    close(sink);
    return 0;
}
