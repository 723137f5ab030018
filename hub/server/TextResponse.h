#pragma once

#include <string>

namespace hub {

// A text download's body with the status it came with.
struct TextResponse {
    std::string Text;
    // 0 when no answer arrived.
    long ResponseCode = 0;

    // The server failed to produce the document (5xx): what it sent is no answer to the request.
    bool IsServerError() const { return ResponseCode >= 500 && ResponseCode <= 599; }
};

}  // namespace hub
