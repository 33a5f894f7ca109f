#pragma once
// A WebSockets server of the test's own in the DAW surface's place, which can
// do what a DAW should not: send garbage, flood, close, vanish and come back.

#include "testsupport/wait_for.h"
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace test_surface {

namespace beast = boost::beast;
namespace net = boost::asio;
using tcp = net::ip::tcp;
using namespace std::chrono_literals;

// Accepts one client on the port, sends it the frames, then closes, or
// holds the connection until the server goes.
class Surface {
  public:
    explicit Surface(std::vector<std::string> frames, bool hold = false, unsigned short port = 0)
        : acceptor_(io_, {net::ip::make_address("127.0.0.1"), port}) {
        port_ = acceptor_.local_endpoint().port();
        thread_ = std::thread([this, frames = std::move(frames), hold] {
            beast::error_code ec;
            tcp::socket socket(io_);
            acceptor_.accept(socket, ec);
            if (ec) return;
            beast::websocket::stream<tcp::socket> ws(std::move(socket));
            ws.accept(ec);
            for (const std::string& f : frames)
                if (!ec) ws.write(net::buffer(f), ec);
            if (!hold) return;
            std::unique_lock<std::mutex> lock(mutex_);
            gone_.wait(lock, [&] { return going_; });
        });
    }
    ~Surface() {
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            going_ = true;
        }
        gone_.notify_all();
        thread_.join();
    }
    unsigned short port() const { return port_; }

  private:
    net::io_context io_;
    tcp::acceptor acceptor_;
    unsigned short port_ = 0;
    std::mutex mutex_;
    std::condition_variable gone_;
    bool going_ = false;
    std::thread thread_; // last: it uses the rest
};

} // namespace test_surface

using test_surface::Surface;
