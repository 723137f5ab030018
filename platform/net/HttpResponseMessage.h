#pragma once

#include <string>

#include "platform/net/HttpHeaders.h"

namespace platform {

// A complete answer: status, headers and the whole body.
struct HttpResponseMessage {
    int statusCode = 0;
    // From the status line; empty when the server sent none (HTTP/2).
    std::string reasonPhrase;
    HttpHeaders headers;
    std::string content;

    bool IsSuccessStatusCode() const { return statusCode >= 200 && statusCode <= 299; }
};

}  // namespace platform
