#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "platform/core/Exception.h"

namespace platform {

// A download that got no usable answer; the message tells why.
class WebException : public Exception {
public:
    explicit WebException(std::string message) : Exception(std::move(message)) {}
};

// A blocking downloader of whole texts, usable from any thread (the main thread
// too: the transfer runs on the network worker, not on the frame loop). Redirects
// are followed; a final status of 400 or more is an error.
class WebClient {
public:
    // `timeoutSeconds` bounds the whole download (0: no limit); `maxBytes` bounds
    // the body (0: no limit).
    explicit WebClient(double timeoutSeconds, std::uint64_t maxBytes);

    // Blocks until the body has arrived. WebException with the reason otherwise:
    // "The operation has timed out.", "The remote server returned an error: (404)
    // Not Found.", a body over the limit, or the transport's own message.
    std::string DownloadString(const std::string& url) const;

private:
    double timeoutSeconds_;
    std::uint64_t maxBytes_;
};

}  // namespace platform
