#pragma once

#include <exception>
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/engine/Engine.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/TaskCompletionSource.h"

namespace platform {

// The completion shared by the callbacks of a combinator (WhenAll, WhenAny).
template <typename R>
struct TaskJoin {
    TaskCompletionSource<R> source;
    CancellationTokenRegistration cancellation;

    bool IsDone() const { return source.GetTask().IsCompleted(); }

    void Fail(std::exception_ptr error) {
        if (source.TrySetException(std::move(error))) cancellation.Dispose();
    }

    template <typename... Value>
    void Succeed(Value&&... value) {
        if (source.TrySetResult(std::forward<Value>(value)...)) cancellation.Dispose();
    }

    // A cancellation of `token` completes the join as canceled in the next frame,
    // never inside Cancel itself.
    template <typename Join>
    static void CancelOn(const CancellationToken& token, const std::shared_ptr<Join>& join) {
        if (!token.CanBeCanceled()) return;
        std::weak_ptr<Join> weak = join;
        join->cancellation = token.Register([weak] {
            Engine::Instance().PostToMainThread([weak] {
                if (auto alive = weak.lock()) alive->source.TrySetCanceled();
            });
        });
    }
};

// The task as a Task<void>: same completion, no result.
template <typename T>
Task<> AsVoidTask(Task<T> task) {
    if constexpr (std::is_void_v<T>) {
        return task;
    } else {
        TaskCompletionSource<> source;
        task.ContinueWith([source](Task<T> done) {
            if (done.IsCompletedSuccessfully())
                source.TrySetResult();
            else
                source.TrySetException(done.Exception());
        });
        return source.GetTask();
    }
}

}  // namespace platform
