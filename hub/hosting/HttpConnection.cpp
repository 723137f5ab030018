#include "hub/hosting/HttpConnection.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstring>
#include <utility>

#include <poll.h>
#include <sys/sendfile.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

namespace hub {

namespace {

// How long, and how much, a closing connection still reads so that unread
// request bytes do not make the kernel reset the connection before the peer
// has read the answer.
constexpr int LingerMilliseconds = 1000;
constexpr std::size_t LingerBytes = 1024 * 1024;

}  // namespace

SocketException::SocketException(int errorCode)
    : platform::Exception(std::strerror(errorCode)), errorCode_(errorCode) {}

HttpConnection::HttpConnection(int socket, std::chrono::steady_clock::time_point deadline, RequestClock clock)
    : socket_(socket), deadline_(deadline), clock_(std::move(clock)) {
    timeval value{};
    value.tv_sec = static_cast<time_t>(IdleTimeout.count());
    setsockopt(socket_, SOL_SOCKET, SO_SNDTIMEO, &value, sizeof value);
}

HttpConnection::~HttpConnection() { CloseGracefully(); }

std::size_t HttpConnection::Receive(char* buffer, std::size_t capacity) {
    for (;;) {
        if (clock_() >= deadline_) throw SocketException(ETIMEDOUT);
        // What has arrived is taken at once; the wait comes only when nothing has.
        const ssize_t received = recv(socket_, buffer, capacity, MSG_DONTWAIT);
        if (received >= 0) return static_cast<std::size_t>(received);
        if (errno != EINTR && errno != EAGAIN) throw SocketException(errno);
        if (errno == EINTR) continue;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline_ - clock_());
        if (left.count() <= 0) throw SocketException(ETIMEDOUT);
        pollfd waiting{socket_, POLLIN, 0};
        if (poll(&waiting, 1, static_cast<int>(std::min<std::int64_t>(left.count(), INT_MAX))) < 0 && errno != EINTR)
            throw SocketException(errno);
    }
}

void HttpConnection::Send(std::string_view bytes, bool moreFollows) {
    const int flags = MSG_NOSIGNAL | (moreFollows ? MSG_MORE : 0);
    while (!bytes.empty()) {
        const ssize_t sent = send(socket_, bytes.data(), bytes.size(), flags);
        if (sent >= 0) {
            bytes.remove_prefix(static_cast<std::size_t>(sent));
            continue;
        }
        const int error = errno;
        if (error == EINTR) continue;
        if (error == EPIPE || error == ECONNRESET) throw platform::IOException(std::strerror(error));
        throw SocketException(error);
    }
}

void HttpConnection::SendFile(int file, std::size_t count) {
    off_t offset = 0;
    while (static_cast<std::size_t>(offset) < count) {
        const ssize_t sent = sendfile(socket_, file, &offset, count - static_cast<std::size_t>(offset));
        if (sent == 0) return;
        if (sent > 0) continue;
        const int error = errno;
        if (error == EINTR) continue;
        if (error == EPIPE || error == ECONNRESET || error == EIO)
            throw platform::IOException(std::strerror(error));
        throw SocketException(error);
    }
}

bool HttpConnection::PeerMaySendMore() const {
    if (!requestReceived_) return true;
    char next = 0;
    return recv(socket_, &next, 1, MSG_DONTWAIT | MSG_PEEK) > 0;
}

void HttpConnection::CloseGracefully() {
    // A peer that sends nothing more cannot make the kernel reset the
    // connection, so only the others are waited for.
    if (PeerMaySendMore() && shutdown(socket_, SHUT_WR) == 0) {
        const auto deadline =
            std::chrono::steady_clock::now() + std::chrono::milliseconds(LingerMilliseconds);
        std::size_t discarded = 0;
        char sink[4096];
        while (discarded < LingerBytes) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            pollfd waiting{socket_, POLLIN, 0};
            if (left.count() <= 0 || poll(&waiting, 1, static_cast<int>(left.count())) <= 0) break;
            const ssize_t received = recv(socket_, sink, sizeof sink, MSG_DONTWAIT);
            if (received <= 0) break;
            discarded += static_cast<std::size_t>(received);
        }
    }
    close(socket_);
}

}  // namespace hub
