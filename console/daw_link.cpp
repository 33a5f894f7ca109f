/*
 * Keeps one WebSocket connection to the aimed address on a thread of its own, and hands what it
 * hears to the caller in batches. The thread loops in run(), which calls session() for each
 * attempt; there each frame is parsed and folded into the pending list by keep(), until take()
 * empties it. The fields both sides use are guarded by one mutex, which is released while the
 * network is at work. Each new aim raises a counter, and a session that finds its own number out
 * of date ends.
 */
#include "console/daw_link.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <chrono>
#include <functional>

namespace beast = boost::beast;
namespace net = boost::asio;
using tcp = net::ip::tcp;

namespace {

// How long the thread waits before trying a DAW that is not there again.
constexpr auto retryDelay = std::chrono::milliseconds(1000);
// How often a connection looks whether it was re-aimed or stopped.
constexpr auto checkEvery = std::chrono::milliseconds(50);
// The longest frame the surface sends is a strip's description.
constexpr std::size_t frameLimit = 64 * 1024;
// Distinct parameters kept between two passes of the loop: 64 strips of a
// few plug-ins each fit many times over; a flood of made-up ones does not.
constexpr std::size_t keysLimit = 1 << 16;
constexpr auto connectTimeout = std::chrono::seconds(3);
constexpr auto closeTimeout = std::chrono::seconds(1);

} // namespace

// The thread may enter run() before the constructor returns, so the members it uses must be
// declared ahead of thread_.
DawLink::DawLink() : thread_([this] { run(); }) {}

DawLink::~DawLink() {
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    // The join can last about a check interval plus closeTimeout, while a session notices the stop
    // and winds up.
    thread_.join();
}

void DawLink::aim(const std::string& host, std::int32_t port) {
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        // The loop aims again at every pass; without this test each pass would break the
        // connection. An empty host or a port of 0 switches the link off.
        if (host == host_ && port == port_) return;
        host_ = host;
        port_ = port;
        ++aimed_;
        why_.clear();
    }
    wake_.notify_all();
}

std::vector<DawMessage> DawLink::take() {
    const std::lock_guard<std::mutex> lock(mutex_);
    std::vector<DawMessage> out;
    out.swap(pending_);
    // The map holds positions in the list just taken, so both must be emptied under the same lock.
    pendingAt_.clear();
    return out;
}

DawLink::State DawLink::state() const {
    const std::lock_guard<std::mutex> lock(mutex_);
    return state_;
}

std::uint64_t DawLink::connections() const {
    const std::lock_guard<std::mutex> lock(mutex_);
    return connections_;
}

std::string DawLink::why() const {
    const std::lock_guard<std::mutex> lock(mutex_);
    return why_;
}

std::uint64_t DawLink::skipped() const {
    const std::lock_guard<std::mutex> lock(mutex_);
    return skipped_;
}

// Takes the mutex itself, so it must not be called with the mutex held.
bool DawLink::aimChanged(std::uint64_t aimed) const {
    const std::lock_guard<std::mutex> lock(mutex_);
    return stopping_ || aimed != aimed_;
}

// Called with the mutex held.
void DawLink::keep(const DawMessage& message) {
    // The variant's index keeps the kinds apart: parameter 1 of plug-in 0 on strip 3 has the key
    // {1, 3, 0, 1}. Transport messages have one key a kind.
    const Key key = std::visit(
        [&](const auto& m) -> Key {
            using M = std::decay_t<decltype(m)>;
            if constexpr (std::is_same_v<M, ParamChanged>)
                return {static_cast<int>(message.index()), m.strip, m.plugin, m.param};
            else if constexpr (std::is_same_v<M, StripNamed>)
                return {static_cast<int>(message.index()), m.strip, 0, 0};
            else
                return {static_cast<int>(message.index()), 0, 0, 0};
        },
        message);
    // Only the newest value of a key is kept, in the place its first one took, so a slow reader
    // gets one message a key rather than a backlog.
    if (const auto at = pendingAt_.find(key); at != pendingAt_.end()) {
        pending_[at->second] = message;
        return;
    }
    // The limit stops new keys only; those already pending still take new values.
    if (pendingAt_.size() >= keysLimit) {
        ++skipped_;
        return;
    }
    pendingAt_.emplace(key, pending_.size());
    pending_.push_back(message);
}

void DawLink::run() {
    std::unique_lock<std::mutex> lock(mutex_);
    while (!stopping_) {
        if (host_.empty() || port_ <= 0) {
            state_ = State::Off;
            // Needs no predicate: the loop tests everything again after any wake-up, and the lock
            // held since the test lets no aim slip in between.
            wake_.wait(lock);
            continue;
        }
        // Copied because aim() may change the members while the session runs unlocked.
        const std::string host = host_;
        const std::int32_t port = port_;
        const std::uint64_t aimed = aimed_;
        state_ = State::Waiting;
        lock.unlock();
        session(host, port, aimed);
        lock.lock();
        if (state_ == State::Connected) state_ = State::Waiting;
        // A re-aim skips the delay or cuts it short, so the new address is tried at once.
        if (!stopping_ && aimed == aimed_)
            wake_.wait_for(lock, retryDelay, [&] { return stopping_ || aimed != aimed_; });
    }
    state_ = State::Off;
}

// One connection, from the look-up to its end; every step is asynchronous so
// that a re-aim or the console's end is seen within checkEvery.
void DawLink::session(const std::string& host, std::int32_t port, std::uint64_t aimed) {
    // Declared first and so destroyed last, after the resolver and the stream that work on it.
    net::io_context io;
    tcp::resolver resolver(io);
    beast::websocket::stream<beast::tcp_stream> ws(io);
    beast::flat_buffer buffer;
    ws.read_message_max(frameLimit);
    std::string ended; // why it ended, once it has

    const auto fail = [&](const char* step, const beast::error_code& ec) {
        // Only the first error is kept: closing the socket makes cancelled handlers report theirs
        // too.
        if (ended.empty()) ended = std::string(step) + " : " + ec.message();
    };
    // The function asks for itself again after each frame, so there is one read at a time and the
    // buffer is empty before the next.
    std::function<void()> readNext = [&] {
        ws.async_read(buffer, [&](const beast::error_code& ec, std::size_t) {
            if (ec) return fail("lecture", ec);
            const std::string frame = beast::buffers_to_string(buffer.data());
            buffer.consume(buffer.size());
            const auto message = parseDawMessage(frame);
            {
                const std::lock_guard<std::mutex> lock(mutex_);
                if (message)
                    keep(*message);
                else
                    ++skipped_;
            }
            readNext();
        });
    };
    resolver.async_resolve(
        host, std::to_string(port),
        [&](const beast::error_code& ec, const tcp::resolver::results_type& found) {
            if (ec) return fail("adresse", ec);
            // One time limit covers both the connection and the handshake.
            beast::get_lowest_layer(ws).expires_after(connectTimeout);
            beast::get_lowest_layer(ws).async_connect(
                found, [&](const beast::error_code& ec2, const tcp::endpoint&) {
                    if (ec2) return fail("connexion", ec2);
                    ws.async_handshake(host, "/", [&](const beast::error_code& ec3) {
                        if (ec3) return fail("poignée de main", ec3);
                        // The stream's own timer must be off before the WebSocket layer's timeouts
                        // take over.
                        beast::get_lowest_layer(ws).expires_never();
                        ws.set_option(beast::websocket::stream_base::timeout::suggested(
                            beast::role_type::client));
                        {
                            const std::lock_guard<std::mutex> lock(mutex_);
                            state_ = State::Connected;
                            // pollDawFollowing() compares this count with the last it saw, and
                            // forgets the strips and the transport when it differs.
                            ++connections_;
                            why_.clear();
                        }
                        readNext();
                    });
                });
        });
    while (ended.empty() && !io.stopped()) {
        io.run_for(checkEvery);
        if (aimChanged(aimed)) break;
    }
    beast::error_code ignored;
    beast::get_lowest_layer(ws).socket().close(ignored);
    resolver.cancel();
    // A context that ran out of work stays stopped, and run_for would return at once without this.
    io.restart();
    io.run_for(closeTimeout); // the cancelled handlers run while their captures live
    const std::lock_guard<std::mutex> lock(mutex_);
    // After a re-aim or a stop the reason belongs to an address no longer wanted, and must not
    // replace what aim() cleared.
    if (!ended.empty() && !stopping_ && aimed == aimed_) why_ = ended;
}
