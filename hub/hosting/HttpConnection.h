#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <string_view>

#include "hub/hosting/IByteSource.h"
#include "platform/core/Exception.h"

namespace hub {

// A socket failure other than the peer going away.
class SocketException : public platform::Exception {
public:
    explicit SocketException(int errorCode);
    int ErrorCode() const noexcept { return errorCode_; }

private:
    int errorCode_;
};

// The time the request deadline is measured on; steady_clock::now outside tests.
using RequestClock = std::function<std::chrono::steady_clock::time_point()>;

// One accepted connection of the in-app server: receiving the request's bytes
// until a deadline, and sending. Owns the socket; closing it lets the peer read
// the whole answer first.
class HttpConnection final : public IByteSource {
public:
    // Sends give up after this long without progress.
    static constexpr std::chrono::seconds IdleTimeout{10};

    // The request must have arrived by `deadline` on `clock`: a receive after it
    // raises SocketException(ETIMEDOUT), however steadily bytes trickle in.
    HttpConnection(int socket, std::chrono::steady_clock::time_point deadline, RequestClock clock);
    ~HttpConnection() override;
    HttpConnection(const HttpConnection&) = delete;
    HttpConnection& operator=(const HttpConnection&) = delete;

    std::size_t Receive(char* buffer, std::size_t capacity) override;

    // Sends all bytes; a peer that went away raises platform::IOException,
    // any other failure SocketException. moreFollows holds the bytes back
    // until the next send so a header and its body travel together.
    void Send(std::string_view bytes, bool moreFollows = false);

    // Sends count bytes of an open file straight from the kernel's file cache,
    // with the failures of Send; stops early if the file ends first.
    void SendFile(int file, std::size_t count);

    // The whole request has been received: unless more bytes are already
    // waiting, closing then needs no wait for the peer.
    void MarkRequestReceived() noexcept { requestReceived_ = true; }

private:
    bool PeerMaySendMore() const;
    void CloseGracefully();

    int socket_;
    std::chrono::steady_clock::time_point deadline_;
    RequestClock clock_;
    bool requestReceived_ = false;
};

}  // namespace hub
