#pragma once
// A real OSC server on 127.0.0.1 and an ephemeral port, for checking what
// the console sends.

#include <chrono>
#include <cstdint>
#include <cstring>
#include <lo/lo.h>
#include <memory>
#include <string>
#include <variant>
#include <vector>

struct OscMessage {
    std::string path;
    std::string types;
    std::vector<std::variant<int, float, std::string>> args;
};

class OscReceiver {
  public:
    OscReceiver() {
        // The library picks a random port; under load it now and then meets
        // one that is taken.
        for (int attempt = 0; attempt < 20 && !server_; ++attempt)
            server_ = lo_server_new_with_proto(nullptr, LO_UDP, quiet);
        if (server_) lo_server_add_method(server_, nullptr, nullptr, &OscReceiver::handle, this);
    }
    // On a fixed port, as a DAW listens; not ok() while something else holds it.
    explicit OscReceiver(int port) {
        server_ = lo_server_new_with_proto(std::to_string(port).c_str(), LO_UDP, quiet);
        if (server_) lo_server_add_method(server_, nullptr, nullptr, &OscReceiver::handle, this);
    }
    ~OscReceiver() {
        if (server_) lo_server_free(server_);
    }
    OscReceiver(const OscReceiver&) = delete;
    OscReceiver& operator=(const OscReceiver&) = delete;

    bool ok() const { return server_ != nullptr; }
    int port() const { return lo_server_get_port(server_); }

    // Waits until `count` messages have arrived in all or the time is up;
    // returns everything received so far.
    std::vector<OscMessage> receive(size_t count,
                                    std::chrono::milliseconds timeout = std::chrono::seconds(5)) {
        const auto end = std::chrono::steady_clock::now() + timeout;
        while (messages_.size() < count) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                end - std::chrono::steady_clock::now());
            if (left.count() <= 0) break;
            lo_server_recv_noblock(server_, static_cast<int>(left.count()));
        }
        return messages_;
    }

    // Everything that arrives within a short quiet period.
    std::vector<OscMessage>
    drain(std::chrono::milliseconds quiet = std::chrono::milliseconds(200)) {
        while (lo_server_recv_noblock(server_, static_cast<int>(quiet.count())) > 0) {
        }
        return messages_;
    }

    void clear() { messages_.clear(); }

  private:
    static void quiet(int, const char*, const char*) {}
    template <class T> static T copyOf(const char* raw) {
        T v;
        std::memcpy(&v, raw, sizeof v);
        return v;
    }

    static int handle(const char* path, const char* types, lo_arg** argv, int argc, lo_message,
                      void* self) {
        OscMessage m{path, types, {}};
        for (int i = 0; i < argc; ++i) {
            // liblo hands out arguments without the union's alignment: copy the bytes.
            const char* raw = reinterpret_cast<const char*>(argv[i]);
            switch (types[i]) {
            case 'i': m.args.emplace_back(copyOf<std::int32_t>(raw)); break;
            case 'f': m.args.emplace_back(copyOf<float>(raw)); break;
            case 's': m.args.emplace_back(std::string(raw)); break;
            default: m.args.emplace_back(std::string("?")); break;
            }
        }
        static_cast<OscReceiver*>(self)->messages_.push_back(std::move(m));
        return 0;
    }

    lo_server server_ = nullptr;
    std::vector<OscMessage> messages_;
};
