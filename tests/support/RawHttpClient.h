#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace testsupport {

// A blocking TCP client on 127.0.0.1 that sends requests byte for byte, so tests
// can write malformed lines and split bodies over several packets.
class RawHttpClient {
public:
    explicit RawHttpClient(std::uint16_t port);
    ~RawHttpClient();
    RawHttpClient(const RawHttpClient&) = delete;
    RawHttpClient& operator=(const RawHttpClient&) = delete;

    // Each call goes out as its own segment (no coalescing delay).
    void Send(std::string_view bytes);
    void ShutdownWrite();
    // Closes at once with a reset instead of an orderly end.
    void Reset();
    // At least one byte the server sent, waiting up to the timeout; empty at its end.
    std::string ReadSome(std::chrono::milliseconds timeout = std::chrono::seconds(10));
    // Everything the server sends until it closes; throws after the timeout.
    std::string ReadToEnd(std::chrono::milliseconds timeout = std::chrono::seconds(10));

    // Connects, sends the request, and reads the whole answer.
    static std::string Exchange(std::uint16_t port, std::string_view request);
    static bool CanConnect(std::uint16_t port);

private:
    int socket_ = -1;
};

struct HttpResponse {
    std::string statusLine;
    std::vector<std::string> headers;  // "Name: value", in order
    std::string body;

    // Splits a raw answer at its first empty line; lines end with CR LF.
    static HttpResponse Parse(const std::string& raw);
    std::optional<std::string> Header(std::string_view name) const;
};

// The port of a "http://localhost:{port}" address.
std::uint16_t PortOf(const std::string& url);

}  // namespace testsupport
