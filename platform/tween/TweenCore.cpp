#include "platform/tween/TweenCore.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <string>

#include "platform/core/Exception.h"

namespace platform::detail {

namespace {

// Positions are sums of frame lengths; an end due "now" must not slip a frame
// on the last bit of rounding.
constexpr double Tolerance = 1e-6;

}  // namespace

const SceneObject* TweenTarget::Context() const {
    if (const SceneObject* object = object_.Get()) return object;
    if (const Component* component = component_.Get()) return &component->Object();
    return nullptr;
}

int TweenCore::EffectiveLoops() const {
    if (loops >= 0) return std::max(loops, 1);
    return IsNested() || duration <= 0.0 ? 1 : -1;
}

double TweenCore::LoopsDuration() const {
    const int count = EffectiveLoops();
    return count < 0 ? std::numeric_limits<double>::infinity() : duration * count;
}

void TweenCore::Fire(const std::function<void()>& callback) {
    // A copy: the callback may end the tween, which drops the callbacks.
    if (auto run = callback) run();
}

void TweenCore::ThrowIfNested(std::string_view operation) const {
    if (IsNested())
        throw InvalidOperationException(std::string(operation) +
                                        ": a tween inside a sequence is controlled through its sequence.");
}

void TweenCore::Goto(double position) {
    if (killed_) return;
    position_ = position;
    if (!started_) {
        if (position < delay - Tolerance) return;
        started_ = true;
        Startup();
        Fire(onStart);
        if (killed_) return;
    }
    const int count = EffectiveLoops();
    const double played = std::max(0.0, position - delay);
    const bool end = played >= LoopsDuration() - Tolerance;
    int loop = count - 1;
    double loopTime = duration;
    if (!end) {
        loop = static_cast<int>(std::floor(played / duration));
        loopTime = played - loop * duration;
    }
    loop_ = std::min(loop_, loop);
    while (loop_ < loop) {
        Render(loop_, duration);
        completedLoops_ = loop_ + 1;
        Fire(onStepComplete);
        if (killed_) return;
        BeginLoop(++loop_);
        if (killed_) return;
    }
    Render(loop, loopTime);
    Fire(onUpdate);
    if (killed_) return;
    if (!end) {
        complete_ = false;
        completedLoops_ = loop;
        return;
    }
    if (complete_) return;
    complete_ = true;
    completedLoops_ = count;
    Fire(onStepComplete);
    if (killed_) return;
    Fire(onComplete);
    if (IsNested())
        done_.TrySetResult();
    else
        Finish();
}

void TweenCore::Complete() {
    ThrowIfNested("Complete");
    if (killed_ || EffectiveLoops() < 0) return;
    // The setters of a destroyed target must not run.
    if (!TargetsAlive()) {
        Finish();
        return;
    }
    Goto(FullDuration());
}

void TweenCore::Kill(bool complete) {
    ThrowIfNested("Kill");
    if (killed_) return;
    if (complete) Complete();
    Finish();
}

void TweenCore::Finish() {
    if (killed_) return;
    killed_ = true;
    playing = false;
    // Awaiters are completed even when a kill callback throws.
    std::exception_ptr failure;
    try {
        OnFinish();
    } catch (...) {
        failure = std::current_exception();
    }
    const auto kill = std::move(onKill);
    onStart = onUpdate = onStepComplete = onComplete = onKill = nullptr;
    try {
        Fire(kill);
    } catch (...) {
        if (!failure) failure = std::current_exception();
    }
    done_.TrySetResult();
    if (failure) std::rethrow_exception(failure);
}

void SequenceCore::ThrowIfStarted() const {
    if (IsStarted() || IsKilled())
        throw InvalidOperationException("A sequence cannot change once it has started.");
}

void SequenceCore::Insert(double at, const std::shared_ptr<TweenCore>& tween) {
    ThrowIfStarted();
    if (!tween) throw ArgumentNullException("tween");
    if (tween.get() == this) throw ArgumentException("A sequence cannot contain itself.", "tween");
    if (tween->IsNested() || tween->IsStarted() || tween->IsKilled())
        throw InvalidOperationException(
            "Only a tween that has not started and is in no other sequence can join a sequence.");
    if (at < 0.0) throw ArgumentOutOfRangeException("atPosition");
    tween->parent_ = this;
    items_.push_back(Item{at, tween, nullptr});
    lastInsert_ = at;
    duration = std::max(duration, at + tween->FullDuration());
}

void SequenceCore::InsertCallback(double at, std::function<void()> callback) {
    ThrowIfStarted();
    if (!callback) throw ArgumentNullException("callback");
    if (at < 0.0) throw ArgumentOutOfRangeException("atPosition");
    items_.push_back(Item{at, nullptr, std::move(callback)});
    lastInsert_ = at;
    duration = std::max(duration, at);
}

void SequenceCore::AppendInterval(double seconds) {
    ThrowIfStarted();
    if (seconds < 0.0) throw ArgumentOutOfRangeException("interval");
    duration += seconds;
}

void SequenceCore::PrependInterval(double seconds) {
    ThrowIfStarted();
    if (seconds < 0.0) throw ArgumentOutOfRangeException("interval");
    for (auto& item : items_) item.at += seconds;
    lastInsert_ += seconds;
    duration += seconds;
}

bool SequenceCore::TargetsAlive() const {
    if (!target.IsAlive()) return false;
    return std::all_of(items_.begin(), items_.end(),
                       [](const Item& item) { return !item.tween || item.tween->TargetsAlive(); });
}

void SequenceCore::Render(int loop, double loopTime) {
    double position = loopType == LoopType::Yoyo && loop % 2 == 1 ? duration - loopTime : loopTime;
    if (duration > 0.0)
        position = duration * EvaluateEase(ease, static_cast<float>(position / duration));
    MoveTo(position);
}

void SequenceCore::BeginLoop(int /*loop*/) {
    if (loopType == LoopType::Yoyo) return;
    // Back to the start, later items first, so each shows its start value again.
    const auto items = items_;
    for (auto item = items.rbegin(); item != items.rend(); ++item) {
        if (item->tween && item->tween->IsStarted()) item->tween->Goto(0.0);
        if (IsKilled()) return;
    }
    cursor_ = -1.0;
}

// Forwards: items in insertion order, callbacks passed on the way fire.
// Backwards (yoyo): started tweens in reverse order, no callbacks.
void SequenceCore::MoveTo(double position) {
    const double from = cursor_;
    cursor_ = position;
    const auto items = items_;
    if (position >= from) {
        for (const auto& item : items) {
            if (item.callback) {
                if (from < item.at - Tolerance && position >= item.at - Tolerance) Fire(item.callback);
            } else if (position >= item.at - Tolerance) {
                // A later tween rewound at a loop's start keeps still until reached, so
                // it does not cover an earlier one animating the same value.
                item.tween->Goto(position - item.at);
            }
            if (IsKilled()) return;
        }
        return;
    }
    for (auto item = items.rbegin(); item != items.rend(); ++item) {
        if (item->tween && item->tween->IsStarted()) item->tween->Goto(position - item->at);
        if (IsKilled()) return;
    }
}

void SequenceCore::OnFinish() {
    const auto items = std::move(items_);
    items_.clear();
    std::exception_ptr failure;
    for (const auto& item : items) {
        if (!item.tween) continue;
        try {
            item.tween->Finish();
        } catch (...) {
            if (!failure) failure = std::current_exception();
        }
    }
    if (failure) std::rethrow_exception(failure);
}

}  // namespace platform::detail
