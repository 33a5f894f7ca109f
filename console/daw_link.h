#pragma once
// The console's connection to the DAW's WebSockets surface, kept on a
// thread of its own: it connects when the DAW appears, connects again when
// the DAW restarts, and hands what it read to the loop, which never waits.

#include "console/daw_feed.h"

#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

class DawLink {
  public:
    enum class State { Off, Waiting, Connected };

    DawLink();
    ~DawLink(); // closes the connection and joins the thread
    DawLink(const DawLink&) = delete;
    DawLink& operator=(const DawLink&) = delete;

    // Connect there from now on (again at once when it changes); an empty
    // host or port 0 switches the link off.
    void aim(const std::string& host, std::int32_t port);

    // The messages read since the last call, in the order they came, each
    // parameter (and the playhead) with its latest value only: a DAW that
    // floods costs the loop no more than the number of its parameters.
    std::vector<DawMessage> take();

    State state() const;
    // Grows by one with each connection made: the strips are named again.
    std::uint64_t connections() const;
    // Why the last attempt or connection ended, for the user; empty if none.
    std::string why() const;
    // Frames that were not a message the console reads, since the start.
    std::uint64_t skipped() const;

  private:
    void run();
    void session(const std::string& host, std::int32_t port, std::uint64_t aimed);
    void keep(const DawMessage& message);
    bool aimChanged(std::uint64_t aimed) const;

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
    std::string host_;
    std::int32_t port_ = 0;
    std::uint64_t aimed_ = 0; // grows with every aim()
    State state_ = State::Off;
    std::uint64_t connections_ = 0;
    std::uint64_t skipped_ = 0;
    std::string why_;
    // Kept messages: each key once, in the order first kept.
    using Key = std::tuple<int, std::int32_t, std::int32_t, std::int32_t>;
    std::vector<DawMessage> pending_;
    std::map<Key, std::size_t> pendingAt_;
    std::thread thread_; // last: starts once the rest is built
};
