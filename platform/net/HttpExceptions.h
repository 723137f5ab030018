#pragma once

#include <optional>
#include <string>
#include <utility>

#include "platform/core/Exception.h"

namespace platform {

// A request that got no complete answer: refused connection, unresolved host,
// TLS failure, broken transfer. The message is the transport's own.
class HttpRequestException : public Exception {
public:
    explicit HttpRequestException(std::string message) : Exception(std::move(message)) {}
};

// A request ended by its caller's token ("A task was canceled.") or by its
// client's time-out, which carries the inner message of the expired wait.
class TaskCanceledException : public OperationCanceledException {
public:
    explicit TaskCanceledException(std::string message = "A task was canceled.",
                                   std::optional<std::string> innerMessage = std::nullopt)
        : OperationCanceledException(std::move(message)), innerMessage_(std::move(innerMessage)) {}

    const std::optional<std::string>& InnerMessage() const noexcept { return innerMessage_; }

private:
    std::optional<std::string> innerMessage_;
};

}  // namespace platform
