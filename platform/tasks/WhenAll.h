#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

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

// Completes with every result, in order, once all tasks succeeded. The first
// task to fail or be canceled completes it at once with that failure.
template <typename T>
    requires(!std::is_void_v<T>)
Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks, CancellationToken token = {}) {
    if (token.IsCancellationRequested()) return Task<std::vector<T>>::FromCanceled();
    if (tasks.empty()) return Task<std::vector<T>>::FromResult({});
    struct Join : TaskJoin<std::vector<T>> {
        std::vector<std::optional<T>> results;
        std::size_t remaining = 0;
    };
    auto join = std::make_shared<Join>();
    join->results.resize(tasks.size());
    join->remaining = tasks.size();
    auto all = join->source.GetTask();
    Join::CancelOn(token, join);
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        tasks[i].ContinueWith([join, i](Task<T> done) {
            if (join->IsDone()) return;
            if (!done.IsCompletedSuccessfully()) return join->Fail(done.Exception());
            join->results[i] = done.Result();
            if (--join->remaining > 0) return;
            std::vector<T> values;
            values.reserve(join->results.size());
            for (auto& result : join->results) values.push_back(std::move(*result));
            join->Succeed(std::move(values));
        });
    }
    return all;
}

inline Task<> WhenAll(std::vector<Task<>> tasks, CancellationToken token = {}) {
    if (token.IsCancellationRequested()) return Task<>::FromCanceled();
    if (tasks.empty()) return Task<>::CompletedTask();
    struct Join : TaskJoin<void> {
        std::size_t remaining = 0;
    };
    auto join = std::make_shared<Join>();
    join->remaining = tasks.size();
    auto all = join->source.GetTask();
    Join::CancelOn(token, join);
    for (const auto& task : tasks) {
        task.ContinueWith([join](Task<> done) {
            if (join->IsDone()) return;
            if (!done.IsCompletedSuccessfully()) return join->Fail(done.Exception());
            if (--join->remaining == 0) join->Succeed();
        });
    }
    return all;
}

// Tasks of one result type give the vector of results; mixed tasks give Task<void>.
template <typename... Ts>
    requires(sizeof...(Ts) > 0)
auto WhenAll(Task<Ts>... tasks) {
    using First = std::tuple_element_t<0, std::tuple<Ts...>>;
    if constexpr (!std::is_void_v<First> && (std::is_same_v<First, Ts> && ...))
        return WhenAll(std::vector<Task<First>>{std::move(tasks)...});
    else
        return WhenAll(std::vector<Task<>>{AsVoidTask(std::move(tasks))...});
}

}  // namespace platform
