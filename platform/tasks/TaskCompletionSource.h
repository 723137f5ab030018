#pragma once

#include <exception>
#include <memory>
#include <utility>

#include "platform/core/Exception.h"
#include "platform/tasks/Task.h"

namespace platform {

// Keeps a task completable while a completion source for it exists; when the
// last one goes without completing it, the task is abandoned (see Task.h).
template <typename T>
struct TaskCompleter {
    std::shared_ptr<TaskState<T>> state = std::make_shared<TaskState<T>>();
    TaskCompleter() = default;
    TaskCompleter(const TaskCompleter&) = delete;
    TaskCompleter& operator=(const TaskCompleter&) = delete;
    ~TaskCompleter() { state->Abandon(); }
};

// What TaskCompletionSource<T> and TaskCompletionSource<void> share.
template <typename T>
class TaskCompletionSourceBase {
public:
    Task<T> GetTask() const { return Task<T>(completer_->state); }

    // An OperationCanceledException completes the task as canceled.
    bool TrySetException(std::exception_ptr error) const {
        if (!error) throw ArgumentNullException("exception");
        return State()->TrySetException(std::move(error));
    }
    bool TrySetCanceled() const { return State()->TrySetCanceled(); }

    void SetException(std::exception_ptr error) const { Check(TrySetException(std::move(error))); }
    void SetCanceled() const { Check(TrySetCanceled()); }

protected:
    TaskCompletionSourceBase() = default;

    // A local reference, so that continuations may destroy this source.
    std::shared_ptr<TaskState<T>> State() const { return completer_->state; }

    static void Check(bool completed) {
        if (!completed)
            throw InvalidOperationException(
                "An attempt was made to transition a task to a final state when it had already "
                "completed.");
    }

private:
    std::shared_ptr<TaskCompleter<T>> completer_ = std::make_shared<TaskCompleter<T>>();
};

// The producer side of a task, for bridging callbacks. Copies share one task.
// It may be completed from any thread: on the main thread the awaiters resume at
// once; from another thread their resumption is posted to the main thread.
template <typename T = void>
class TaskCompletionSource : public TaskCompletionSourceBase<T> {
public:
    TaskCompletionSource() = default;

    bool TrySetResult(T value) const { return this->State()->TrySetResult(std::move(value)); }
    void SetResult(T value) const { this->Check(TrySetResult(std::move(value))); }
};

template <>
class TaskCompletionSource<void> : public TaskCompletionSourceBase<void> {
public:
    TaskCompletionSource() = default;

    bool TrySetResult() const { return State()->TrySetResult(); }
    void SetResult() const { Check(TrySetResult()); }
};

}  // namespace platform
