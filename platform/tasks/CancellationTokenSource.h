#pragma once

#include <memory>
#include <vector>

#include "platform/tasks/CancellationToken.h"

namespace platform {

// Signals cancellation to its tokens. Copies are handles to the same source.
// Cancel is thread-safe; the callbacks run on the cancelling thread.
class CancellationTokenSource {
public:
    CancellationTokenSource();

    // Throws ObjectDisposedException after Dispose.
    CancellationToken Token() const;
    bool IsCancellationRequested() const noexcept { return state_->IsCancellationRequested(); }

    // Throws ObjectDisposedException after Dispose; does nothing once cancelled.
    void Cancel() const;
    // Cancels after `seconds` of real time (Time::RealtimeSinceStartup), from the
    // frame loop; calling it again restarts the wait.
    void CancelAfter(double seconds) const;
    // Lets go of the callbacks, the links to parent tokens and the timer.
    void Dispose() const;

    // A source that is cancelled as soon as any of `tokens` is (at once if one already is).
    static CancellationTokenSource CreateLinkedTokenSource(const std::vector<CancellationToken>& tokens);
    template <typename... Tokens>
    static CancellationTokenSource CreateLinkedTokenSource(const CancellationToken& first,
                                                           const Tokens&... rest) {
        return CreateLinkedTokenSource(std::vector<CancellationToken>{first, rest...});
    }

    friend bool operator==(const CancellationTokenSource&, const CancellationTokenSource&) = default;

    // A token of a bare state, for internal sources such as the cancel-after timer.
    static CancellationToken TokenOf(std::shared_ptr<CancellationState> state);

private:
    void ThrowIfDisposed() const;

    std::shared_ptr<CancellationState> state_;
};

}  // namespace platform
