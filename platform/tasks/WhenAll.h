#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/TaskJoin.h"

namespace platform {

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
