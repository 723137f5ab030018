#pragma once

#include <array>
#include <atomic>
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/EnumNames.h"

namespace platform {

enum class TaskStatus : std::uint8_t { Pending, RanToCompletion, Faulted, Canceled };

template <>
struct EnumNames<TaskStatus> {
    static constexpr std::array<std::pair<TaskStatus, std::string_view>, 4> entries{{
        {TaskStatus::Pending, "Pending"},
        {TaskStatus::RanToCompletion, "RanToCompletion"},
        {TaskStatus::Faulted, "Faulted"},
        {TaskStatus::Canceled, "Canceled"},
    }};
};

// True when `error` holds an OperationCanceledException (or a class derived from it).
bool IsOperationCanceled(const std::exception_ptr& error) noexcept;

// What runs when a task completes: a suspended coroutine or a callback. It owns
// the coroutine: dropped without having run (nothing can complete the task any
// more), it destroys the coroutine frame.
class TaskContinuation {
public:
    explicit TaskContinuation(std::coroutine_handle<> awaiter) noexcept : awaiter_(awaiter) {}
    explicit TaskContinuation(std::function<void()> callback) : callback_(std::move(callback)) {}
    TaskContinuation(TaskContinuation&& other) noexcept;
    TaskContinuation& operator=(TaskContinuation&& other) noexcept;
    TaskContinuation(const TaskContinuation&) = delete;
    TaskContinuation& operator=(const TaskContinuation&) = delete;
    ~TaskContinuation();

    // A callback that throws hands its failure to the unobserved-failure handler.
    void Run() noexcept;

private:
    std::coroutine_handle<> awaiter_;
    std::function<void()> callback_;
};

// The state a task's handles share. It completes once, from any thread; the
// continuations run at once on the main thread, or are posted to it when the
// completion happens elsewhere.
class TaskStateBase {
public:
    TaskStateBase() = default;
    TaskStateBase(const TaskStateBase&) = delete;
    TaskStateBase& operator=(const TaskStateBase&) = delete;

    TaskStatus Status() const noexcept { return status_.load(std::memory_order_acquire); }
    bool IsCompleted() const noexcept { return Status() != TaskStatus::Pending; }
    std::exception_ptr Exception() const;

    // An OperationCanceledException completes the task as canceled.
    bool TrySetException(std::exception_ptr error);
    bool TrySetCanceled();

    // Parks `awaiter` until completion; false when already complete, so the awaiter
    // goes on at once. An awaiter of an abandoned task is destroyed.
    bool Suspend(std::coroutine_handle<> awaiter);
    // Runs `callback` at completion, at once if already complete.
    void OnCompleted(std::function<void()> callback);
    // A fault from now on goes to the unobserved-failure handler.
    void Forget();
    // Nothing can complete the task any more: its waiting coroutines are destroyed
    // (on the main thread) instead of waiting forever.
    void Abandon();

protected:
    std::unique_lock<std::mutex> Lock() const { return std::unique_lock(mutex_); }
    bool CanCompleteLocked() const { return Status() == TaskStatus::Pending && !abandoned_; }
    void FinishLocked(std::unique_lock<std::mutex> lock, std::exception_ptr error);
    // For results, read without the lock: they are written before the status is published.
    void ThrowUnlessSucceeded() const;

private:
    mutable std::mutex mutex_;
    std::atomic<TaskStatus> status_{TaskStatus::Pending};
    bool abandoned_ = false;
    bool forgotten_ = false;
    std::exception_ptr error_;
    std::vector<TaskContinuation> continuations_;
};

template <typename T>
class TaskState final : public TaskStateBase {
public:
    bool TrySetResult(T value) {
        auto lock = Lock();
        if (!CanCompleteLocked()) return false;
        value_.emplace(std::move(value));
        FinishLocked(std::move(lock), nullptr);
        return true;
    }

    T Result() const {
        ThrowUnlessSucceeded();
        return *value_;
    }

private:
    std::optional<T> value_;
};

template <>
class TaskState<void> final : public TaskStateBase {
public:
    bool TrySetResult() {
        auto lock = Lock();
        if (!CanCompleteLocked()) return false;
        FinishLocked(std::move(lock), nullptr);
        return true;
    }

    void Result() const { ThrowUnlessSucceeded(); }
};

}  // namespace platform
