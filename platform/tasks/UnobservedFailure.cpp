#include "platform/tasks/UnobservedFailure.h"

#include <fmt/format.h>

#include <mutex>
#include <string>
#include <utility>

#include "platform/core/TypeName.h"
#include "platform/engine/EngineLog.h"
#include "platform/tasks/TaskState.h"

namespace platform {

namespace {

struct HandlerSlot {
    std::mutex mutex;
    UnobservedFailure::Handler handler;
};

HandlerSlot& Slot() {
    static HandlerSlot slot;
    return slot;
}

}  // namespace

UnobservedFailure::Handler UnobservedFailure::SetHandler(Handler handler) {
    auto& slot = Slot();
    std::lock_guard lock(slot.mutex);
    std::swap(slot.handler, handler);
    return handler;
}

void UnobservedFailure::Report(std::exception_ptr error) {
    if (!error || IsOperationCanceled(error)) return;
    Handler handler;
    {
        auto& slot = Slot();
        std::lock_guard lock(slot.mutex);
        handler = slot.handler;
    }
    if (!handler) return LogToEngine(std::move(error));
    try {
        handler(error);
    } catch (...) {
        // A broken handler must not lose the failure it was given.
        LogToEngine(std::move(error));
    }
}

void UnobservedFailure::LogToEngine(std::exception_ptr error) {
    std::string text;
    try {
        std::rethrow_exception(std::move(error));
    } catch (const std::exception& e) {
        text = fmt::format("Unobserved task failure: {}: {}", TypeNameOf(e), e.what());
    } catch (...) {
        text = "Unobserved task failure: unknown exception";
    }
    EngineLogger::Default().Log(LogType::Exception, text);
}

}  // namespace platform
