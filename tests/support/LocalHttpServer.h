#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <cstddef>
#include <cstdint>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

#include <httplib.h>

#include "platform/engine/FrameDriver.h"

namespace testsupport {

// A latch that server handlers wait on (never longer than a bound) until the test opens it.
class Gate {
public:
    void Open();
    // True when opened within `limit`.
    bool Wait(std::chrono::milliseconds limit = std::chrono::seconds(10));

private:
    std::mutex mutex_;
    std::condition_variable opened_;
    bool open_ = false;
};

enum class Transport : std::uint8_t { Http, SelfSignedTls };

// A cpp-httplib server on 127.0.0.1 at a free port. Add routes through Routes()
// before Start. Every connection serves one request, so nothing lingers at stop.
// Over SelfSignedTls it presents a certificate no authority signed.
class LocalHttpServer {
public:
    explicit LocalHttpServer(Transport transport = Transport::Http);
    // Opens every gate, then stops the server.
    ~LocalHttpServer();
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    httplib::Server& Routes() { return *server_; }
    // A gate that lives as long as the server.
    Gate& NewGate();
    void Start();

    int Port() const { return port_; }
    // "http://127.0.0.1:<port>" (or "https://...") followed by `path`.
    std::string Url(std::string_view path) const;

private:
    std::unique_ptr<httplib::Server> server_;
    std::string scheme_;
    int port_ = 0;
    std::list<Gate> gates_;
    std::thread thread_;
};

// Accepts connections on 127.0.0.1 (the kernel completes them) and never answers.
class SilentListener {
public:
    SilentListener();
    ~SilentListener();
    SilentListener(const SilentListener&) = delete;
    SilentListener& operator=(const SilentListener&) = delete;

    int Port() const { return port_; }
    std::string Url(std::string_view path) const;

private:
    int port_ = 0;
    int socket_ = -1;
};

// Answers with `length` bytes of "application/octet-stream": the first `firstPart`
// ('a') at once, the rest ('b') once `gate` opens.
void ServeSlowBody(httplib::Response& response, Gate& gate, std::size_t length, std::size_t firstPart);

// A port of 127.0.0.1 that nothing listens on.
int ClosedPort();

// Steps frames until `done` holds, waiting for network activity between frames;
// false when it still does not after `maxFrames` frames or `limit` of real time.
bool RunFramesUntil(platform::FrameDriver& driver, const std::function<bool()>& done, int maxFrames = 20000,
                    std::chrono::milliseconds limit = std::chrono::seconds(20));

}  // namespace testsupport
