#include "platform/tasks/CancellationToken.h"

#include <exception>
#include <utility>

#include "platform/core/Exception.h"

namespace platform {

CancellationTokenRegistration::CancellationTokenRegistration(
    CancellationTokenRegistration&& other) noexcept
    : state_(std::move(other.state_)), id_(std::exchange(other.id_, 0)) {}

CancellationTokenRegistration& CancellationTokenRegistration::operator=(
    CancellationTokenRegistration&& other) noexcept {
    if (this != &other) {
        Dispose();
        state_ = std::move(other.state_);
        id_ = std::exchange(other.id_, 0);
    }
    return *this;
}

void CancellationTokenRegistration::Dispose() { Unregister(); }

bool CancellationTokenRegistration::Unregister() {
    auto state = std::move(state_);
    state_.reset();
    const auto id = std::exchange(id_, 0);
    return state && state->Unregister(id);
}

void CancellationToken::ThrowIfCancellationRequested() const {
    if (IsCancellationRequested()) throw OperationCanceledException();
}

CancellationTokenRegistration CancellationToken::Register(std::function<void()> callback) const {
    if (!callback) throw ArgumentNullException("callback");
    if (!state_) return {};
    return state_->Register(std::move(callback));
}

void CancellationState::Cancel() {
    if (canceled_.exchange(true, std::memory_order_acq_rel)) return;
    std::exception_ptr firstFailure;
    std::unique_lock lock(mutex_);
    while (!callbacks_.empty()) {
        const auto newest = std::prev(callbacks_.end());
        runningId_ = newest->first;
        runningThread_ = std::this_thread::get_id();
        auto callback = std::move(newest->second);
        callbacks_.erase(newest);
        lock.unlock();
        try {
            callback();
        } catch (...) {
            if (!firstFailure) firstFailure = std::current_exception();
        }
        callback = nullptr;
        lock.lock();
        runningId_ = 0;
        callbackDone_.notify_all();
    }
    // Cancelled for good: the parents and the timer have nothing left to do.
    auto links = std::move(links_);
    links_.clear();
    auto timer = std::move(timer_);
    lock.unlock();
    links.clear();
    if (timer) timer->Cancel();
    if (firstFailure) std::rethrow_exception(firstFailure);
}

CancellationTokenRegistration CancellationState::Register(std::function<void()> callback) {
    {
        std::lock_guard lock(mutex_);
        if (!IsCancellationRequested()) {
            if (IsDisposed()) return {};
            const auto id = ++lastId_;
            callbacks_.emplace(id, std::move(callback));
            return CancellationTokenRegistration(shared_from_this(), id);
        }
    }
    callback();
    return {};
}

bool CancellationState::Unregister(std::uint64_t id) {
    std::function<void()> removed;
    std::unique_lock lock(mutex_);
    if (const auto it = callbacks_.find(id); it != callbacks_.end()) {
        removed = std::move(it->second);
        callbacks_.erase(it);
        lock.unlock();
        return true;
    }
    // A callback may dispose its own registration; anyone else waits for it to return.
    if (runningId_ == id && runningThread_ != std::this_thread::get_id())
        callbackDone_.wait(lock, [&] { return runningId_ != id; });
    return false;
}

void CancellationState::Dispose() {
    decltype(callbacks_) callbacks;
    decltype(links_) links;
    std::shared_ptr<CancellationState> timer;
    {
        std::lock_guard lock(mutex_);
        if (disposed_.exchange(true, std::memory_order_acq_rel)) return;
        callbacks.swap(callbacks_);
        links.swap(links_);
        timer = std::move(timer_);
        ++timerGeneration_;
    }
    links.clear();
    if (timer) timer->Cancel();
}

void CancellationState::AddLink(CancellationTokenRegistration link) {
    std::unique_lock lock(mutex_);
    if (IsCancellationRequested() || IsDisposed()) {
        lock.unlock();
        link.Dispose();
        return;
    }
    links_.push_back(std::move(link));
}

std::uint64_t CancellationState::RestartTimer(std::shared_ptr<CancellationState> timer) {
    std::unique_lock lock(mutex_);
    if (IsCancellationRequested() || IsDisposed()) return 0;
    std::swap(timer_, timer);
    const auto generation = ++timerGeneration_;
    lock.unlock();
    if (timer) timer->Cancel();
    return generation;
}

void CancellationState::OnTimer(std::uint64_t generation) {
    {
        std::lock_guard lock(mutex_);
        if (generation != timerGeneration_ || IsDisposed()) return;
    }
    Cancel();
}

}  // namespace platform
