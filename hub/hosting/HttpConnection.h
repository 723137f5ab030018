#pragma once

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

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

// One accepted connection of the in-app server: buffered reading of lines and
// body bytes, and sending. Owns the socket; closing it lets the peer read the
// whole answer first.
class HttpConnection {
public:
    // Reads and sends give up after this long without progress.
    static constexpr std::chrono::seconds IdleTimeout{10};

    explicit HttpConnection(int socket);
    ~HttpConnection();
    HttpConnection(const HttpConnection&) = delete;
    HttpConnection& operator=(const HttpConnection&) = delete;

    // The next line without its end (line feed, carriage return, or both);
    // none once the stream has ended with nothing left. Throws SocketException.
    std::optional<std::string> ReadLine();

    // Up to count bytes; fewer only when the stream ends first.
    std::string ReadBytes(std::size_t count);

    // Sends all bytes; a peer that went away raises platform::IOException,
    // any other failure SocketException. moreFollows holds the bytes back
    // until the next send so a header and its body travel together.
    void Send(std::string_view bytes, bool moreFollows = false);

    // Sends count bytes of an open file straight from the kernel's file cache,
    // with the failures of Send; stops early if the file ends first.
    void SendFile(int file, std::size_t count);

private:
    // Refills the buffer; false at the end of the stream.
    bool Fill();
    void SkipLineFeedAfterCarriageReturn();
    void CloseGracefully();

    int socket_;
    std::string buffer_;
    std::size_t position_ = 0;
    bool skipLineFeed_ = false;
};

}  // namespace hub
