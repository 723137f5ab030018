#pragma once

#include <coroutine>
#include <memory>

#include "platform/engine/Engine.h"
#include "platform/tasks/TaskState.h"

namespace platform {

// `co_await SwitchToMainThread()` goes on on the main thread: at once when already
// there, otherwise at the start of the next frame. An engine reset that drops the
// posted step destroys the waiting coroutine, as for any task that cannot complete.
class MainThreadSwitch {
public:
    bool await_ready() const { return Engine::Instance().IsMainThread(); }
    void await_suspend(std::coroutine_handle<> awaiter) const {
        auto continuation = std::make_shared<TaskContinuation>(awaiter);
        Engine::Instance().PostToMainThread([continuation] { continuation->Run(); });
    }
    void await_resume() const noexcept {}
};

inline MainThreadSwitch SwitchToMainThread() { return {}; }

}  // namespace platform
