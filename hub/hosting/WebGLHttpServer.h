#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>

#include "hub/hosting/HttpConnection.h"
#include "hub/hosting/WebMessage.h"
#include "platform/core/Event.h"

namespace hub {

// Serves one cached game build over HTTP/1.1 on the loopback interface and
// accepts the game's POST messages. One request per connection, accepted and
// handled by a fixed pool of connection threads; connections beyond them wait in
// the system's backlog. Each request must arrive whole within RequestTimeLimit.
// Start and Stop are called on the main thread; messages are raised on the
// connection threads.
class WebGLHttpServer {
public:
    static constexpr std::size_t ConnectionThreads = 8;
    static constexpr std::chrono::seconds RequestTimeLimit{10};

    explicit WebGLHttpServer(std::filesystem::path webglPath, RequestClock clock = &std::chrono::steady_clock::now);
    ~WebGLHttpServer();
    WebGLHttpServer(const WebGLHttpServer&) = delete;
    WebGLHttpServer& operator=(const WebGLHttpServer&) = delete;

    // Listens on 127.0.0.1 on a port the system picks. Failures are logged,
    // never thrown. A server starts at most once.
    void Start();

    // Ends listening and waits until no connection thread waits in accept.
    // Connections already being handled finish on their threads, which end
    // after. Safe to call more than once.
    void Stop();

    // "http://localhost:{port}"; the port is 0 when the server never listened.
    std::string DeploymentURL() const;

    platform::Event<const WebMessage&>& OnWebMessageReceived();

private:
    struct State;
    // Shared with the connection threads, which may outlive the
    // server object while they finish the connections accepted.
    std::shared_ptr<State> state_;
    std::mutex lifecycleMutex_;
    bool started_ = false;
    bool listening_ = false;
};

}  // namespace hub
