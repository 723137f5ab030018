#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/devbackend/DevBackend.h"
#include "tests/support/TempDir.h"

namespace servertest {

// Backend candidates under made-up host names, each host sent by a host redirect to
// a development backend of its own whose "/ping" may carry a fault.
class PingBackends {
public:
    PingBackends() = default;
    // Clears the host redirects, then stops the backends.
    ~PingBackends();
    PingBackends(const PingBackends&) = delete;
    PingBackends& operator=(const PingBackends&) = delete;

    // "http://HOST" (":PORT" unless `port` is 80), answered by a new backend; `pingFault`
    // is a fault kind ("silent", "body:TEXT", ...) for its "/ping", none for "pong".
    std::string Candidate(const std::string& host, std::optional<std::string> pingFault = std::nullopt,
                          int port = 80);
    // "http://HOST", sent to a port nothing listens on.
    std::string Closed(const std::string& host);

    // How many pings the backend of `host` has had.
    std::size_t Pings(const std::string& host) const;
    std::size_t AllPings() const;
    // Whether the first backend of `host` has had a ping, waiting up to `timeout` for it.
    bool WaitForPing(const std::string& host, std::chrono::milliseconds timeout) const;

private:
    struct Entry {
        std::string host;
        std::unique_ptr<hub::DevBackend> backend;
    };

    static std::size_t PingsOf(const Entry& entry);

    testsupport::TempDir content_;
    std::vector<Entry> entries_;
};

}  // namespace servertest
