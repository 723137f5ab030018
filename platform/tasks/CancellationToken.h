#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace platform {

class CancellationState;

// Removes its callback from the token when disposed or destroyed. If the callback
// is running on another thread at that moment, Dispose waits for it to return.
class [[nodiscard]] CancellationTokenRegistration {
public:
    CancellationTokenRegistration() = default;
    CancellationTokenRegistration(CancellationTokenRegistration&& other) noexcept;
    CancellationTokenRegistration& operator=(CancellationTokenRegistration&& other) noexcept;
    CancellationTokenRegistration(const CancellationTokenRegistration&) = delete;
    CancellationTokenRegistration& operator=(const CancellationTokenRegistration&) = delete;
    ~CancellationTokenRegistration() { Dispose(); }

    void Dispose();
    // True when the callback was removed before it ran.
    bool Unregister();

private:
    friend class CancellationState;
    CancellationTokenRegistration(std::shared_ptr<CancellationState> state, std::uint64_t id)
        : state_(std::move(state)), id_(id) {}

    std::shared_ptr<CancellationState> state_;
    std::uint64_t id_ = 0;
};

// A cheap copyable view of a cancellation source. The default token is None:
// it is never cancelled.
class CancellationToken {
public:
    CancellationToken() = default;
    static CancellationToken None() { return {}; }

    bool IsCancellationRequested() const noexcept;
    bool CanBeCanceled() const noexcept { return state_ != nullptr; }
    // Throws OperationCanceledException once cancellation was requested.
    void ThrowIfCancellationRequested() const;
    // `callback` runs on the thread that cancels, or at once if cancellation was
    // already requested.
    CancellationTokenRegistration Register(std::function<void()> callback) const;

    friend bool operator==(const CancellationToken&, const CancellationToken&) = default;

private:
    friend class CancellationTokenSource;
    explicit CancellationToken(std::shared_ptr<CancellationState> state) : state_(std::move(state)) {}

    std::shared_ptr<CancellationState> state_;
};

// The state a source and its tokens share. It also holds what the source's
// linked parents and cancel-after timer need, so that they work for as long as
// a token of it exists.
class CancellationState : public std::enable_shared_from_this<CancellationState> {
public:
    bool IsCancellationRequested() const noexcept { return canceled_.load(std::memory_order_acquire); }
    bool IsDisposed() const noexcept { return disposed_.load(std::memory_order_acquire); }

    // Runs the callbacks, newest first, on the calling thread; after all ran,
    // rethrows the first failure of one of them.
    void Cancel();
    CancellationTokenRegistration Register(std::function<void()> callback);
    bool Unregister(std::uint64_t id);
    // Drops the callbacks, the links to parents and the timer; cancellation stays as it is.
    void Dispose();

    void AddLink(CancellationTokenRegistration link);
    // Makes `timer` the cancel-after timer, stopping the previous one; returns its
    // generation, or 0 when cancelled or disposed already.
    std::uint64_t RestartTimer(std::shared_ptr<CancellationState> timer);
    void OnTimer(std::uint64_t generation);

private:
    std::atomic<bool> canceled_{false};
    std::atomic<bool> disposed_{false};
    mutable std::mutex mutex_;
    std::condition_variable callbackDone_;
    std::map<std::uint64_t, std::function<void()>> callbacks_;
    std::uint64_t lastId_ = 0;
    std::uint64_t runningId_ = 0;
    std::thread::id runningThread_;
    std::vector<CancellationTokenRegistration> links_;
    std::shared_ptr<CancellationState> timer_;
    std::uint64_t timerGeneration_ = 0;
};

inline bool CancellationToken::IsCancellationRequested() const noexcept {
    return state_ && state_->IsCancellationRequested();
}

}  // namespace platform
