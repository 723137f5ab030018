#pragma once

#include <cstddef>

namespace hub {

// Where a request's bytes come from: a connection's socket, or a text in a test.
class IByteSource {
public:
    virtual ~IByteSource() = default;

    // Up to `capacity` bytes into `buffer`; 0 once the stream has ended. Waits
    // until something arrives; a failure throws.
    virtual std::size_t Receive(char* buffer, std::size_t capacity) = 0;
};

}  // namespace hub
