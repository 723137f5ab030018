#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "platform/core/Exception.h"
#include "platform/tasks/TaskState.h"

namespace platform {

// An asynchronous operation, as a C++20 coroutine type that starts running at
// once. `co_await` on a task gives its result or rethrows its failure; awaiting
// a completed task goes on without suspending. Handles are cheap copies of one
// shared state, so a task may be stored and awaited by several awaiters. The
// coroutine frame lives on its own while it runs (nobody needs to hold the
// task) and is freed when it finishes. A default-constructed task is complete
// (with a value-initialised result).
//
// Coroutine lifetime rules, the one real hazard here:
// - Coroutine parameters are taken by value: whatever a reference points to may
//   be gone by the first suspension.
// - A capturing lambda must never be a coroutine: its captures live in the
//   lambda object, which is usually destroyed before the coroutine resumes.
//   Write a function that takes the values as parameters instead.
// - An owner's coroutines take the owner's cancellation token and touch no member
//   after a cancelled await; an owner that can be destroyed while its work runs
//   keeps its state in a shared_ptr that the coroutine holds.
// - A coroutine waiting on something that can no longer complete (its completion
//   source is gone, or the engine was reset under a frame wait) is destroyed
//   instead of waiting forever; its own task then never completes.
//
// Task results are copied out to each awaiter, so T must be copyable.
template <typename T = void>
class Task;

template <typename T>
class TaskAwaiter {
public:
    explicit TaskAwaiter(std::shared_ptr<TaskState<T>> state) : state_(std::move(state)) {}

    bool await_ready() const noexcept { return !state_ || state_->IsCompleted(); }
    bool await_suspend(std::coroutine_handle<> awaiter) { return state_->Suspend(awaiter); }

    T await_resume() const {
        if (state_) return state_->Result();
        if constexpr (std::is_void_v<T>) {
            return;
        } else if constexpr (std::is_default_constructible_v<T>) {
            return T{};
        } else {
            throw InvalidOperationException("The task has no result.");
        }
    }

private:
    std::shared_ptr<TaskState<T>> state_;
};

// What Task<T> and Task<void> share.
template <typename T>
class TaskBase {
public:
    TaskStatus Status() const { return state_ ? state_->Status() : TaskStatus::RanToCompletion; }
    bool IsCompleted() const { return Status() != TaskStatus::Pending; }
    bool IsCompletedSuccessfully() const { return Status() == TaskStatus::RanToCompletion; }
    bool IsFaulted() const { return Status() == TaskStatus::Faulted; }
    // Completed with an OperationCanceledException.
    bool IsCanceled() const { return Status() == TaskStatus::Canceled; }
    // The failure of a faulted or canceled task; null otherwise.
    std::exception_ptr Exception() const { return state_ ? state_->Exception() : nullptr; }

    // Detaches the task: a failure other than a cancellation goes to the
    // process-wide unobserved-failure handler (UnobservedFailure.h).
    void Forget() const {
        if (state_) state_->Forget();
    }

    // Runs `continuation` on the main thread once the task is complete, at once if it is.
    void ContinueWith(std::function<void(Task<T>)> continuation) const {
        if (!state_) {
            continuation(Task<T>());
            return;
        }
        // Weak, so a task whose callbacks are never run does not keep itself alive.
        std::weak_ptr<TaskState<T>> weak = state_;
        state_->OnCompleted([weak, continuation = std::move(continuation)] {
            if (auto state = weak.lock()) continuation(Task<T>(std::move(state)));
        });
    }

    TaskAwaiter<T> operator co_await() const { return TaskAwaiter<T>(state_); }

    friend bool operator==(const TaskBase& a, const TaskBase& b) { return a.state_ == b.state_; }

protected:
    TaskBase() = default;
    explicit TaskBase(std::shared_ptr<TaskState<T>> state) : state_(std::move(state)) {}

    std::shared_ptr<TaskState<T>> state_;
};

template <typename Promise>
struct TaskFinalAwaiter {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Promise> coroutine) const noexcept {
        Promise::Finish(coroutine);
    }
    void await_resume() const noexcept {}
};

template <typename T>
class TaskPromiseBase {
public:
    TaskPromiseBase() : state_(std::make_shared<TaskState<T>>()) {}
    TaskPromiseBase(const TaskPromiseBase&) = delete;
    TaskPromiseBase& operator=(const TaskPromiseBase&) = delete;
    // Still holding the state here means the frame was destroyed while suspended.
    ~TaskPromiseBase() {
        if (state_) state_->Abandon();
    }

    Task<T> get_return_object() { return Task<T>(state_); }
    std::suspend_never initial_suspend() const noexcept { return {}; }
    void unhandled_exception() noexcept { error_ = std::current_exception(); }

protected:
    std::shared_ptr<TaskState<T>> state_;
    std::exception_ptr error_;
};

template <typename T>
class TaskPromise final : public TaskPromiseBase<T> {
public:
    TaskFinalAwaiter<TaskPromise> final_suspend() const noexcept { return {}; }
    void return_value(T value) { result_.emplace(std::move(value)); }

    // The frame is freed before the continuations run, once every local is gone.
    static void Finish(std::coroutine_handle<TaskPromise> coroutine) noexcept {
        auto& promise = coroutine.promise();
        auto state = std::move(promise.state_);
        auto error = std::move(promise.error_);
        auto result = std::move(promise.result_);
        coroutine.destroy();
        if (error)
            state->TrySetException(std::move(error));
        else
            state->TrySetResult(std::move(*result));
    }

private:
    std::optional<T> result_;
};

template <>
class TaskPromise<void> final : public TaskPromiseBase<void> {
public:
    TaskFinalAwaiter<TaskPromise> final_suspend() const noexcept { return {}; }
    void return_void() const noexcept {}

    static void Finish(std::coroutine_handle<TaskPromise> coroutine) noexcept {
        auto& promise = coroutine.promise();
        auto state = std::move(promise.state_);
        auto error = std::move(promise.error_);
        coroutine.destroy();
        if (error)
            state->TrySetException(std::move(error));
        else
            state->TrySetResult();
    }
};

template <typename T>
class [[nodiscard]] Task : public TaskBase<T> {
public:
    using promise_type = TaskPromise<T>;

    Task() = default;
    // Wraps a shared state; completion sources and promises make tasks this way.
    explicit Task(std::shared_ptr<TaskState<T>> state) : TaskBase<T>(std::move(state)) {}

    // The value; rethrows the failure of a faulted or canceled task, and throws
    // InvalidOperationException while the task is still running.
    T Result() const { return TaskAwaiter<T>(this->state_).await_resume(); }

    static Task FromResult(T value) {
        auto state = std::make_shared<TaskState<T>>();
        state->TrySetResult(std::move(value));
        return Task(std::move(state));
    }
    static Task FromException(std::exception_ptr error) {
        auto state = std::make_shared<TaskState<T>>();
        state->TrySetException(std::move(error));
        return Task(std::move(state));
    }
    template <typename E>
        requires std::is_base_of_v<std::exception, E>
    static Task FromException(E error) {
        return FromException(std::make_exception_ptr(std::move(error)));
    }
    static Task FromCanceled() { return FromException(OperationCanceledException()); }
};

template <>
class [[nodiscard]] Task<void> : public TaskBase<void> {
public:
    using promise_type = TaskPromise<void>;

    Task() = default;
    explicit Task(std::shared_ptr<TaskState<void>> state) : TaskBase<void>(std::move(state)) {}

    // Rethrows the failure of a faulted or canceled task; throws
    // InvalidOperationException while the task is still running.
    void Result() const { TaskAwaiter<void>(state_).await_resume(); }

    static Task CompletedTask() { return Task(); }
    static Task FromException(std::exception_ptr error) {
        auto state = std::make_shared<TaskState<void>>();
        state->TrySetException(std::move(error));
        return Task(std::move(state));
    }
    template <typename E>
        requires std::is_base_of_v<std::exception, E>
    static Task FromException(E error) {
        return FromException(std::make_exception_ptr(std::move(error)));
    }
    static Task FromCanceled() { return FromException(OperationCanceledException()); }
};

}  // namespace platform
