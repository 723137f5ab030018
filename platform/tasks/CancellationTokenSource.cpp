#include "platform/tasks/CancellationTokenSource.h"

#include "platform/core/Exception.h"
#include "platform/engine/Engine.h"
#include "platform/tasks/FrameAwaiters.h"

namespace platform {

namespace {

void StartTimer(const std::shared_ptr<CancellationState>& state, double seconds) {
    auto timer = std::make_shared<CancellationState>();
    const auto generation = state->RestartTimer(timer);
    if (generation == 0) return;
    // Weak: a source that nobody can observe any more need not be cancelled.
    std::weak_ptr<CancellationState> weak = state;
    Delay(seconds, DelayType::Realtime, CancellationTokenSource::TokenOf(timer))
        .ContinueWith([weak, generation](Task<> elapsed) {
            if (!elapsed.IsCompletedSuccessfully()) return;
            if (auto alive = weak.lock()) alive->OnTimer(generation);
        });
}

}  // namespace

CancellationTokenSource::CancellationTokenSource() : state_(std::make_shared<CancellationState>()) {}

CancellationToken CancellationTokenSource::Token() const {
    ThrowIfDisposed();
    return CancellationToken(state_);
}

void CancellationTokenSource::Cancel() const {
    ThrowIfDisposed();
    state_->Cancel();
}

void CancellationTokenSource::CancelAfter(double seconds) const {
    ThrowIfDisposed();
    if (!(seconds >= 0.0)) throw ArgumentOutOfRangeException("seconds");
    if (IsCancellationRequested()) return;
    auto& engine = Engine::Instance();
    if (engine.IsMainThread())
        StartTimer(state_, seconds);
    else
        engine.PostToMainThread([state = state_, seconds] { StartTimer(state, seconds); });
}

void CancellationTokenSource::Dispose() const { state_->Dispose(); }

CancellationTokenSource CancellationTokenSource::CreateLinkedTokenSource(
    const std::vector<CancellationToken>& tokens) {
    CancellationTokenSource linked;
    std::weak_ptr<CancellationState> weak = linked.state_;
    for (const auto& token : tokens) {
        if (!token.CanBeCanceled()) continue;
        linked.state_->AddLink(token.Register([weak] {
            if (auto alive = weak.lock()) alive->Cancel();
        }));
    }
    return linked;
}

CancellationToken CancellationTokenSource::TokenOf(std::shared_ptr<CancellationState> state) {
    return CancellationToken(std::move(state));
}

void CancellationTokenSource::ThrowIfDisposed() const {
    if (state_->IsDisposed())
        throw ObjectDisposedException("The CancellationTokenSource has been disposed.");
}

}  // namespace platform
