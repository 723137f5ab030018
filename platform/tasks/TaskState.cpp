#include "platform/tasks/TaskState.h"

#include <deque>

#include "platform/core/Exception.h"
#include "platform/engine/Engine.h"
#include "platform/tasks/UnobservedFailure.h"

namespace platform {

namespace {

// Completing a task resumes its awaiters within the completing call, so in a
// chain of coroutines awaiting one another every completion nests inside the
// previous one. Past a small depth the continuations are queued instead and run
// by the outermost dispatch, so a chain of any length keeps a bounded stack.
constexpr int kInlineDepth = 64;
thread_local int dispatchDepth = 0;
thread_local std::deque<TaskContinuation> deferred;

void RunContinuations(std::vector<TaskContinuation>& continuations) {
    if (dispatchDepth >= kInlineDepth) {
        for (auto& continuation : continuations) deferred.push_back(std::move(continuation));
        return;
    }
    ++dispatchDepth;
    for (auto& continuation : continuations) continuation.Run();
    if (dispatchDepth == 1) {
        while (!deferred.empty()) {
            auto next = std::move(deferred.front());
            deferred.pop_front();
            next.Run();
        }
    }
    --dispatchDepth;
}

// Continuations and a forgotten failure run on the main thread: at once when
// already there, otherwise at the start of the next frame.
void Dispatch(std::vector<TaskContinuation> continuations, std::exception_ptr unobserved) {
    if (continuations.empty() && !unobserved) return;
    auto& engine = Engine::Instance();
    if (engine.IsMainThread()) {
        RunContinuations(continuations);
        if (unobserved) UnobservedFailure::Report(std::move(unobserved));
        return;
    }
    auto batch = std::make_shared<std::vector<TaskContinuation>>(std::move(continuations));
    engine.PostToMainThread([batch, unobserved] {
        RunContinuations(*batch);
        if (unobserved) UnobservedFailure::Report(unobserved);
    });
}

}  // namespace

bool IsOperationCanceled(const std::exception_ptr& error) noexcept {
    if (!error) return false;
    try {
        std::rethrow_exception(error);
    } catch (const OperationCanceledException&) {
        return true;
    } catch (...) {
        return false;
    }
}

TaskContinuation::TaskContinuation(TaskContinuation&& other) noexcept
    : awaiter_(std::exchange(other.awaiter_, {})), callback_(std::move(other.callback_)) {
    other.callback_ = nullptr;
}

TaskContinuation& TaskContinuation::operator=(TaskContinuation&& other) noexcept {
    if (this != &other) {
        if (awaiter_) awaiter_.destroy();
        awaiter_ = std::exchange(other.awaiter_, {});
        callback_ = std::move(other.callback_);
        other.callback_ = nullptr;
    }
    return *this;
}

TaskContinuation::~TaskContinuation() {
    if (awaiter_) awaiter_.destroy();
}

void TaskContinuation::Run() noexcept {
    if (auto awaiter = std::exchange(awaiter_, {})) {
        awaiter.resume();
        return;
    }
    auto callback = std::move(callback_);
    callback_ = nullptr;
    if (!callback) return;
    try {
        callback();
    } catch (...) {
        UnobservedFailure::Report(std::current_exception());
    }
}

std::exception_ptr TaskStateBase::Exception() const {
    const auto status = Status();
    return status == TaskStatus::Faulted || status == TaskStatus::Canceled ? error_ : nullptr;
}

bool TaskStateBase::TrySetException(std::exception_ptr error) {
    auto lock = Lock();
    if (!CanCompleteLocked()) return false;
    FinishLocked(std::move(lock), std::move(error));
    return true;
}

bool TaskStateBase::TrySetCanceled() {
    return TrySetException(std::make_exception_ptr(OperationCanceledException()));
}

bool TaskStateBase::Suspend(std::coroutine_handle<> awaiter) {
    auto lock = Lock();
    if (IsCompleted()) return false;
    if (abandoned_) {
        lock.unlock();
        awaiter.destroy();
        return true;
    }
    continuations_.emplace_back(awaiter);
    return true;
}

void TaskStateBase::OnCompleted(std::function<void()> callback) {
    TaskContinuation continuation(std::move(callback));
    auto lock = Lock();
    if (abandoned_) return;
    if (!IsCompleted()) {
        continuations_.push_back(std::move(continuation));
        return;
    }
    lock.unlock();
    continuation.Run();
}

void TaskStateBase::Forget() {
    auto lock = Lock();
    forgotten_ = true;
    if (Status() != TaskStatus::Faulted) return;
    auto error = error_;
    lock.unlock();
    Dispatch({}, std::move(error));
}

void TaskStateBase::Abandon() {
    auto lock = Lock();
    if (IsCompleted() || abandoned_) return;
    abandoned_ = true;
    auto dropped = std::move(continuations_);
    continuations_.clear();
    lock.unlock();
    if (dropped.empty() || Engine::Instance().IsMainThread()) return;
    // Coroutine frames are only ever destroyed on the main thread.
    auto batch = std::make_shared<std::vector<TaskContinuation>>(std::move(dropped));
    Engine::Instance().PostToMainThread([batch] { batch->clear(); });
}

void TaskStateBase::FinishLocked(std::unique_lock<std::mutex> lock, std::exception_ptr error) {
    TaskStatus status = TaskStatus::RanToCompletion;
    if (error) status = IsOperationCanceled(error) ? TaskStatus::Canceled : TaskStatus::Faulted;
    error_ = std::move(error);
    status_.store(status, std::memory_order_release);
    auto continuations = std::move(continuations_);
    continuations_.clear();
    auto unobserved = forgotten_ && status == TaskStatus::Faulted ? error_ : nullptr;
    lock.unlock();
    Dispatch(std::move(continuations), std::move(unobserved));
}

void TaskStateBase::ThrowUnlessSucceeded() const {
    switch (Status()) {
        case TaskStatus::Pending:
            throw InvalidOperationException("The task has not completed yet.");
        case TaskStatus::RanToCompletion:
            return;
        case TaskStatus::Faulted:
        case TaskStatus::Canceled:
            break;
    }
    std::rethrow_exception(error_);
}

}  // namespace platform
