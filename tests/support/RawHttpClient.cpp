#include "tests/support/RawHttpClient.h"

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace testsupport {

namespace {

std::runtime_error Failure(const char* what) {
    return std::runtime_error(std::string(what) + ": " + std::strerror(errno));
}

}  // namespace

RawHttpClient::RawHttpClient(std::uint16_t port) {
    socket_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket_ < 0) throw Failure("socket");
    const int on = 1;
    setsockopt(socket_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    if (connect(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        const auto error = Failure("connect");
        close(socket_);
        throw error;
    }
}

RawHttpClient::~RawHttpClient() {
    if (socket_ >= 0) close(socket_);
}

void RawHttpClient::Send(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t sent = send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent < 0) throw Failure("send");
        bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
}

void RawHttpClient::ShutdownWrite() { shutdown(socket_, SHUT_WR); }

void RawHttpClient::Reset() {
    const linger abortive{1, 0};
    setsockopt(socket_, SOL_SOCKET, SO_LINGER, &abortive, sizeof abortive);
    close(socket_);
    socket_ = -1;
}

std::string RawHttpClient::ReadSome(std::chrono::milliseconds timeout) {
    pollfd waiting{socket_, POLLIN, 0};
    if (poll(&waiting, 1, static_cast<int>(timeout.count())) <= 0)
        throw std::runtime_error("nothing from the server in time");
    char buffer[65536];
    const ssize_t got = recv(socket_, buffer, sizeof buffer, 0);
    if (got < 0) throw Failure("recv");
    return std::string(buffer, static_cast<std::size_t>(got));
}

std::string RawHttpClient::ReadToEnd(std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    std::string received;
    char buffer[65536];
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd waiting{socket_, POLLIN, 0};
        if (left.count() <= 0 || poll(&waiting, 1, static_cast<int>(left.count())) == 0)
            throw std::runtime_error("no end of the answer in time; got: " + received);
        const ssize_t got = recv(socket_, buffer, sizeof buffer, 0);
        if (got < 0) throw Failure("recv");
        if (got == 0) return received;
        received.append(buffer, static_cast<std::size_t>(got));
    }
}

std::string RawHttpClient::Exchange(std::uint16_t port, std::string_view request) {
    RawHttpClient client(port);
    client.Send(request);
    return client.ReadToEnd();
}

bool RawHttpClient::CanConnect(std::uint16_t port) {
    try {
        RawHttpClient client(port);
        return true;
    } catch (const std::runtime_error&) {
        return false;
    }
}

HttpResponse HttpResponse::Parse(const std::string& raw) {
    HttpResponse response;
    std::size_t at = 0;
    bool first = true;
    while (at < raw.size()) {
        const std::size_t end = raw.find("\r\n", at);
        if (end == std::string::npos) break;
        std::string line = raw.substr(at, end - at);
        at = end + 2;
        if (line.empty()) {
            response.body = raw.substr(at);
            return response;
        }
        if (first)
            response.statusLine = std::move(line);
        else
            response.headers.push_back(std::move(line));
        first = false;
    }
    throw std::runtime_error("not an HTTP answer: " + raw);
}

std::optional<std::string> HttpResponse::Header(std::string_view name) const {
    const std::string prefix = std::string(name) + ": ";
    for (const auto& header : headers)
        if (header.starts_with(prefix)) return header.substr(prefix.size());
    return std::nullopt;
}

std::uint16_t PortOf(const std::string& url) {
    const std::string prefix = "http://localhost:";
    if (!url.starts_with(prefix)) throw std::runtime_error("not a local address: " + url);
    return static_cast<std::uint16_t>(std::stoi(url.substr(prefix.size())));
}

}  // namespace testsupport
