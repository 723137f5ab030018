#include "platform/tasks/FrameAwaiters.h"

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/InstalledStep.h"
#include "platform/core/Exception.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/tasks/TaskCompletionSource.h"

namespace platform {

namespace {

// Clock readings are sums of frame lengths; a wait due "now" must not slip a
// frame on the last bit of rounding.
constexpr double TimeTolerance = 1e-9;

double ClockNow(DelayType type) {
    switch (type) {
        case DelayType::DeltaTime:
            return Time::Seconds();
        case DelayType::UnscaledDeltaTime:
            return Time::UnscaledSeconds();
        case DelayType::Realtime:
            break;
    }
    return Time::RealtimeSinceStartup();
}

struct FrameWait {
    enum class Until : std::uint8_t { Frame, Time, Predicate };

    TaskCompletionSource<> source;
    CancellationToken token;
    Until until = Until::Frame;
    DelayType clock = DelayType::DeltaTime;
    // Relative when scheduled, absolute once the session holds it.
    int frame = 0;
    double time = 0.0;
    std::function<bool()> predicate;
};

struct Readings {
    int frame = Time::FrameCount();
    double seconds = Time::Seconds();
    double unscaled = Time::UnscaledSeconds();
    double realtime = Time::RealtimeSinceStartup();

    double On(DelayType type) const {
        switch (type) {
            case DelayType::DeltaTime:
                return seconds;
            case DelayType::UnscaledDeltaTime:
                return unscaled;
            case DelayType::Realtime:
                break;
        }
        return realtime;
    }
};

bool IsDue(const FrameWait& wait, const Readings& now) {
    switch (wait.until) {
        case FrameWait::Until::Frame:
            return now.frame >= wait.frame;
        case FrameWait::Until::Time:
            return now.On(wait.clock) >= wait.time - TimeTolerance;
        case FrameWait::Until::Predicate:
            break;
    }
    return wait.predicate();
}

// The waits of one installation of the step. The step owns it: when the engine
// drops the step (Engine::Reset), the waits go with it and their awaiters are
// destroyed rather than resumed into a later run.
class Session {
public:
    void Add(FrameWait wait) {
        if (wait.until == FrameWait::Until::Frame) wait.frame += Time::FrameCount();
        if (wait.until == FrameWait::Until::Time) wait.time += ClockNow(wait.clock);
        waits_.push_back(std::move(wait));
    }

    std::size_t Count() const { return waits_.size(); }

    void Run() {
        if (waits_.empty()) return;
        const Readings now;
        // Resumed code may add waits; those belong to a later run.
        auto batch = std::move(waits_);
        waits_.clear();
        std::size_t kept = 0;
        for (std::size_t i = 0; i < batch.size(); ++i) {
            auto& wait = batch[i];
            if (wait.token.IsCancellationRequested()) {
                wait.source.TrySetCanceled();
                continue;
            }
            bool due = false;
            try {
                due = IsDue(wait, now);
            } catch (...) {
                wait.source.TrySetException(std::current_exception());
                continue;
            }
            if (due) {
                wait.source.TrySetResult();
                continue;
            }
            if (kept != i) batch[kept] = std::move(wait);
            ++kept;
        }
        batch.erase(batch.begin() + static_cast<std::ptrdiff_t>(kept), batch.end());
        for (auto& added : waits_) batch.push_back(std::move(added));
        waits_ = std::move(batch);
    }

private:
    std::vector<FrameWait> waits_;
};

InstalledStep<Session>& Step() {
    static InstalledStep<Session> step(FrameScheduler::Phase, FrameScheduler::StepName, &Session::Run);
    return step;
}

Session& CurrentSession() { return Step().Get(); }

Task<> Schedule(FrameWait wait) {
    auto task = wait.source.GetTask();
    auto& engine = Engine::Instance();
    if (engine.IsMainThread())
        CurrentSession().Add(std::move(wait));
    else
        engine.PostToMainThread([wait = std::move(wait)]() mutable { CurrentSession().Add(std::move(wait)); });
    return task;
}

}  // namespace

Task<> Yield(CancellationToken token) { return DelayFrame(1, std::move(token)); }

Task<> DelayFrame(int frameCount, CancellationToken token) {
    if (frameCount < 0) throw ArgumentOutOfRangeException("frameCount");
    if (token.IsCancellationRequested()) return Task<>::FromCanceled();
    if (frameCount == 0) return Task<>::CompletedTask();
    FrameWait wait;
    wait.token = std::move(token);
    wait.until = FrameWait::Until::Frame;
    wait.frame = frameCount;
    return Schedule(std::move(wait));
}

Task<> Delay(double seconds, DelayType delayType, CancellationToken token) {
    if (!(seconds >= 0.0)) throw ArgumentOutOfRangeException("seconds");
    if (!IsDefined(delayType)) throw ArgumentOutOfRangeException("delayType");
    if (token.IsCancellationRequested()) return Task<>::FromCanceled();
    if (seconds == 0.0) return Task<>::CompletedTask();
    FrameWait wait;
    wait.token = std::move(token);
    wait.until = FrameWait::Until::Time;
    wait.clock = delayType;
    wait.time = seconds;
    return Schedule(std::move(wait));
}

Task<> Delay(double seconds, CancellationToken token) {
    return Delay(seconds, DelayType::DeltaTime, std::move(token));
}

Task<> WaitUntil(std::function<bool()> predicate, CancellationToken token) {
    if (!predicate) throw ArgumentNullException("predicate");
    if (token.IsCancellationRequested()) return Task<>::FromCanceled();
    try {
        if (predicate()) return Task<>::CompletedTask();
    } catch (...) {
        return Task<>::FromException(std::current_exception());
    }
    FrameWait wait;
    wait.token = std::move(token);
    wait.until = FrameWait::Until::Predicate;
    wait.predicate = std::move(predicate);
    return Schedule(std::move(wait));
}

void FrameScheduler::EnsureInstalled() { CurrentSession(); }

std::size_t FrameScheduler::PendingCount() {
    const auto session = Step().Current();
    return session ? session->Count() : 0;
}

}  // namespace platform
