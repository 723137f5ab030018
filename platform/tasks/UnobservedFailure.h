#pragma once

#include <exception>
#include <functional>

namespace platform {

// The one process-wide place where failures of forgotten tasks end up.
class UnobservedFailure {
public:
    using Handler = std::function<void(std::exception_ptr)>;

    // Installs `handler` (an empty one restores the default) and returns the previous one.
    static Handler SetHandler(Handler handler);
    // Hands `error` to the handler; a cancellation is not a failure and is dropped.
    static void Report(std::exception_ptr error);
    // The default: one line through the engine logger, at LogType::Exception.
    static void LogToEngine(std::exception_ptr error);
};

}  // namespace platform
