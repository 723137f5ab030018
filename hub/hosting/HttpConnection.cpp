#include "hub/hosting/HttpConnection.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <poll.h>
#include <sys/sendfile.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

namespace hub {

namespace {

constexpr std::size_t ReadChunk = 64 * 1024;
// How long, and how much, a closing connection still reads so that unread
// request bytes do not make the kernel reset the connection before the peer
// has read the answer.
constexpr int LingerMilliseconds = 1000;
constexpr std::size_t LingerBytes = 1024 * 1024;

void SetTimeout(int socket, int option, std::chrono::seconds timeout) {
    timeval value{};
    value.tv_sec = static_cast<time_t>(timeout.count());
    setsockopt(socket, SOL_SOCKET, option, &value, sizeof value);
}

}  // namespace

SocketException::SocketException(int errorCode)
    : platform::Exception(std::strerror(errorCode)), errorCode_(errorCode) {}

HttpConnection::HttpConnection(int socket) : socket_(socket) {
    SetTimeout(socket_, SO_RCVTIMEO, IdleTimeout);
    SetTimeout(socket_, SO_SNDTIMEO, IdleTimeout);
}

HttpConnection::~HttpConnection() { CloseGracefully(); }

bool HttpConnection::Fill() {
    buffer_.resize(ReadChunk);
    position_ = 0;
    for (;;) {
        const ssize_t received = recv(socket_, buffer_.data(), buffer_.size(), 0);
        if (received >= 0) {
            buffer_.resize(static_cast<std::size_t>(received));
            return received > 0;
        }
        if (errno != EINTR) {
            const int error = errno;
            buffer_.clear();
            throw SocketException(error);
        }
    }
}

void HttpConnection::SkipLineFeedAfterCarriageReturn() {
    if (!skipLineFeed_) return;
    if (position_ == buffer_.size() && !Fill()) return;
    skipLineFeed_ = false;
    if (buffer_[position_] == '\n') ++position_;
}

std::optional<std::string> HttpConnection::ReadLine() {
    std::string line;
    bool readAny = false;
    for (;;) {
        SkipLineFeedAfterCarriageReturn();
        if (position_ == buffer_.size() && !Fill())
            return readAny ? std::optional<std::string>(std::move(line)) : std::nullopt;
        readAny = true;
        const std::size_t end = buffer_.find_first_of("\r\n", position_);
        if (end == std::string::npos) {
            line.append(buffer_, position_);
            position_ = buffer_.size();
            continue;
        }
        line.append(buffer_, position_, end - position_);
        // A carriage return may be followed by a line feed in the next packet;
        // it is skipped lazily so reading never waits for it.
        skipLineFeed_ = buffer_[end] == '\r';
        position_ = end + 1;
        return line;
    }
}

std::string HttpConnection::ReadBytes(std::size_t count) {
    std::string bytes;
    bytes.reserve(std::min(count, ReadChunk));
    SkipLineFeedAfterCarriageReturn();
    while (bytes.size() < count) {
        if (position_ == buffer_.size() && !Fill()) break;
        const std::size_t take = std::min(count - bytes.size(), buffer_.size() - position_);
        bytes.append(buffer_, position_, take);
        position_ += take;
    }
    return bytes;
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

void HttpConnection::CloseGracefully() {
    if (shutdown(socket_, SHUT_WR) == 0) {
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
