#include "platform/engine/Time.h"

#include <atomic>
#include <chrono>
#include <mutex>

namespace platform {

namespace {

struct TimeState {
    std::mutex clockMutex;
    std::shared_ptr<IClock> clock = std::make_shared<SteadyClock>();
    double start = 0.0;
    double lastFrameReal = 0.0;
    bool started = false;
    float delta = 0.0f;
    float unscaledDelta = 0.0f;
    double seconds = 0.0;
    double unscaledSeconds = 0.0;
    std::atomic<int> frameCount{0};
    float timeScale = 1.0f;
};

TimeState& State() {
    static TimeState state;
    return state;
}

std::shared_ptr<IClock> CurrentClock() {
    auto& s = State();
    std::lock_guard lock(s.clockMutex);
    return s.clock;
}

}  // namespace

double SteadyClock::Now() const {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

double ManualClock::Now() const { return now_; }
void ManualClock::Advance(double seconds) { now_ += seconds; }
void ManualClock::Set(double seconds) { now_ = seconds; }

float Time::DeltaTime() { return State().delta; }
float Time::UnscaledDeltaTime() { return State().unscaledDelta; }
double Time::Seconds() { return State().seconds; }
double Time::UnscaledSeconds() { return State().unscaledSeconds; }
int Time::FrameCount() { return State().frameCount.load(); }
float Time::TimeScale() { return State().timeScale; }
void Time::SetTimeScale(float scale) { State().timeScale = scale < 0.0f ? 0.0f : scale; }

double Time::RealtimeSinceStartup() {
    auto& s = State();
    return CurrentClock()->Now() - s.start;
}

std::shared_ptr<IClock> Time::Clock() { return CurrentClock(); }

void Time::SetClock(std::shared_ptr<IClock> clock) {
    {
        auto& s = State();
        std::lock_guard lock(s.clockMutex);
        s.clock = std::move(clock);
    }
    Reset();
}

void Time::Reset() {
    auto& s = State();
    s.start = CurrentClock()->Now();
    s.lastFrameReal = s.start;
    s.started = false;
    s.delta = s.unscaledDelta = 0.0f;
    s.seconds = s.unscaledSeconds = 0.0;
    s.frameCount = 0;
    s.timeScale = 1.0f;
}

void Time::BeginFrame() {
    auto& s = State();
    const double now = CurrentClock()->Now();
    const double unscaled = s.started ? now - s.lastFrameReal : 0.0;
    s.started = true;
    s.lastFrameReal = now;
    s.unscaledDelta = static_cast<float>(unscaled);
    s.delta = static_cast<float>(unscaled * s.timeScale);
    s.unscaledSeconds += unscaled;
    s.seconds += unscaled * s.timeScale;
    s.frameCount.fetch_add(1);
}

}  // namespace platform
