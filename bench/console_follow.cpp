// Following a DAW that plays 64 tracks, every X, Y, Z moving: the console's
// own work for it (the link's thread and the loop's pass, drawing left out)
// as a share of one core, and how long a message waits for the pass that
// applies it, with the loop's own pacing. The surface is a process of its
// own, so that its work is not counted.

#include "common/frame_pacer.h"
#include "console/daw_following.h"
#include "console/globals.h"

#include <algorithm>
#include <atomic>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

namespace beast = boost::beast;
namespace net = boost::asio;
using tcp = net::ip::tcp;
using Clock = std::chrono::steady_clock;

constexpr int tracks = 64;
// A DAW reports a playing lane about once per processing cycle of 1,024
// samples at 48 kHz.
constexpr auto tick = std::chrono::microseconds(21333);
constexpr auto measured = std::chrono::seconds(10);
constexpr int ticks = static_cast<int>(measured / tick);
// Track 1's X says which tick it came from.
constexpr float codeStart = -0.9f, codeStep = 0.0025f;
constexpr double frameMs = 1000.0 / FramePacer::framesPerSecond;

float codeOf(int k) {
    return codeStart + codeStep * static_cast<float>(k);
}
int tickOf(float x) {
    return static_cast<int>(std::lround((x - codeStart) / codeStep));
}

std::string frame(const std::string& node, const std::string& addr, const std::string& val) {
    return R"({"node":")" + node + R"(","addr":[)" + addr + R"(],"val":[)" + val + "]}";
}

// The surface: strip k is "Piste k"; every tick, every axis of every strip
// moves. Each tick's send time goes to `sentAt` (shared with the parent).
void surface(tcp::acceptor& acceptor, net::io_context& io, std::int64_t* sentAt) {
    tcp::socket socket(io);
    acceptor.accept(socket);
    beast::websocket::stream<tcp::socket> ws(std::move(socket));
    ws.accept();
    ws.text(true);
    for (int s = 1; s <= tracks; ++s)
        ws.write(net::buffer(frame("strip_description", std::to_string(s),
                                   "\"Piste " + std::to_string(s) + "\",1025")));
    auto next = Clock::now();
    for (int k = 0; k < ticks; ++k) {
        std::this_thread::sleep_until(next);
        next += tick;
        for (int s = tracks; s >= 1; --s) // track 1 last: its X dates the whole tick
            for (int axis = 0; axis < 3; ++axis) {
                const float v = s == 1 && axis == 0
                                    ? codeOf(k)
                                    : 0.8f * std::sin(0.05f * static_cast<float>(k + s + axis));
                ws.write(net::buffer(frame("strip_plugin_param_value",
                                           std::to_string(s) + ",0," + std::to_string(axis),
                                           std::to_string(v))));
            }
        sentAt[k] = Clock::now().time_since_epoch().count();
    }
    beast::error_code ignored;
    ws.close(beast::websocket::close_code::normal, ignored);
}

double cpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    const auto seconds = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
    };
    return seconds(u.ru_utime) + seconds(u.ru_stime);
}

} // namespace

int main() {
    // Shared before the fork; the child writes, the parent reads once done.
    void* shared = mmap(nullptr, sizeof(std::int64_t) * ticks, PROT_READ | PROT_WRITE,
                        MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (shared == MAP_FAILED) return 1;
    auto* sentAt = static_cast<std::int64_t*>(shared);
    std::fill(sentAt, sentAt + ticks, 0);

    net::io_context io;
    tcp::acceptor acceptor(io, {net::ip::make_address("127.0.0.1"), 0});
    const int port = acceptor.local_endpoint().port();
    const pid_t child = fork();
    if (child == 0) {
        try {
            surface(acceptor, io, sentAt);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "surface: %s\n", e.what());
            _exit(1);
        }
        _exit(0);
    }
    acceptor.close();

    for (int t = 1; t <= tracks; ++t) {
        entree e;
        e.track = t;
        tabEntree.push_back(e);
    }
    // The traces go where a console's output would, but not to the screen.
    std::ofstream null("/dev/null");
    std::streambuf* out = std::cout.rdbuf(null.rdbuf());

    FramePacer pacer;
    std::vector<double> waits; // ms from a tick's send to the pass that applied it
    int lastTick = -1;
    std::vector<std::pair<int, Clock::time_point>> applied;
    double cpuStart = 0;
    Clock::time_point wallStart;
    bool started = false;
    const auto deadline = Clock::now() + measured + std::chrono::seconds(10);
    while (Clock::now() < deadline) {
        const FollowPass pass = pollDawFollowing(true, "127.0.0.1", port);
        const auto now = Clock::now();
        if (pass.moved) {
            const int k = tickOf(tabEntree[0].x);
            if (!started) {
                started = true;
                cpuStart = cpuSeconds();
                wallStart = now;
            }
            if (k != lastTick && k >= 0 && k < ticks) applied.emplace_back(k, now);
            lastTick = k;
            if (k >= ticks - 1) break;
        }
        pacer.pollOften(dawMayMoveSoon());
        pacer.endPass(pass.moved); // a moved pass draws a frame
    }
    const double cpu = cpuSeconds() - cpuStart;
    const double wall = std::chrono::duration<double>(Clock::now() - wallStart).count();
    std::cout.rdbuf(out);
    int status = 0;
    waitpid(child, &status, 0);
    if (!started || applied.empty()) {
        std::fprintf(stderr, "the console followed nothing\n");
        return 1;
    }

    for (const auto& [k, at] : applied) {
        if (sentAt[k] == 0) continue;
        const Clock::time_point sent{Clock::duration(sentAt[k])};
        waits.push_back(std::chrono::duration<double, std::milli>(at - sent).count());
    }
    std::sort(waits.begin(), waits.end());
    const auto at = [&](double q) {
        return waits[std::min(waits.size() - 1, static_cast<std::size_t>(q * waits.size()))];
    };
    std::printf(
        "following %d tracks (%d values), each %d times a second, for %.1f s\n", tracks, tracks * 3,
        static_cast<int>(std::lround(1.0 / std::chrono::duration<double>(tick).count())), wall);
    std::printf("ticks applied: %zu of %d (the others overtaken within a pass)\n", applied.size(),
                ticks);
    std::printf("message to pass (ms): median %.2f, 99th %.2f, worst %.2f (a frame: %.2f)\n",
                at(0.5), at(0.99), waits.back(), frameMs);
    std::printf("console's work: %.2f %% of a core\n", 100 * cpu / wall);
    munmap(shared, sizeof(std::int64_t) * ticks);
    return 0;
}
