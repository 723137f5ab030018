#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/Exception.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/TaskJoin.h"

namespace platform {

inline void ThrowIfNoTasks(std::size_t count) {
    if (count == 0) throw ArgumentException("The tasks argument contains no tasks.", "tasks");
}

// Completes as the first task completes, with its index and result, or with its
// failure. Tasks already complete win in list order.
template <typename T>
    requires(!std::is_void_v<T>)
Task<std::pair<std::size_t, T>> WhenAny(std::vector<Task<T>> tasks, CancellationToken token = {}) {
    ThrowIfNoTasks(tasks.size());
    using Join = TaskJoin<std::pair<std::size_t, T>>;
    if (token.IsCancellationRequested()) return Task<std::pair<std::size_t, T>>::FromCanceled();
    auto join = std::make_shared<Join>();
    auto any = join->source.GetTask();
    Join::CancelOn(token, join);
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        tasks[i].ContinueWith([join, i](Task<T> done) {
            if (join->IsDone()) return;
            if (!done.IsCompletedSuccessfully()) return join->Fail(done.Exception());
            join->Succeed(std::pair<std::size_t, T>(i, done.Result()));
        });
    }
    return any;
}

// The index of the first task to complete.
inline Task<std::size_t> WhenAny(std::vector<Task<>> tasks, CancellationToken token = {}) {
    ThrowIfNoTasks(tasks.size());
    using Join = TaskJoin<std::size_t>;
    if (token.IsCancellationRequested()) return Task<std::size_t>::FromCanceled();
    auto join = std::make_shared<Join>();
    auto any = join->source.GetTask();
    Join::CancelOn(token, join);
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        tasks[i].ContinueWith([join, i](Task<> done) {
            if (join->IsDone()) return;
            if (!done.IsCompletedSuccessfully()) return join->Fail(done.Exception());
            join->Succeed(i);
        });
    }
    return any;
}

template <typename... Ts>
    requires(sizeof...(Ts) > 0)
Task<std::size_t> WhenAny(Task<Ts>... tasks) {
    return WhenAny(std::vector<Task<>>{AsVoidTask(std::move(tasks))...});
}

}  // namespace platform
