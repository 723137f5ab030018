#include "hub/runtime/RoutineTimer.h"

#include "platform/tasks/FrameAwaiters.h"

namespace hub {

RoutineTimer::RoutineTimer(TimerConfiguration configuration,
                           std::shared_ptr<IRoutineRunner> routineRunner)
    : _timerConfiguration(configuration), _routineRunner(std::move(routineRunner)) {}

RoutineTimer::~RoutineTimer() { Dispose(); }

void RoutineTimer::Start() {
    if (_running) return;
    _running = true;
    StartLoop();
}

void RoutineTimer::Stop() {
    if (!_running) return;
    _running = false;
    _routineRunner->StopRoutine(_routine);
    _routine = 0;
}

void RoutineTimer::Dispose() { Stop(); }

void RoutineTimer::StartLoop() {
    _routine = _routineRunner->StartRoutine(
        [weak = weak_from_this(), interval = _timerConfiguration.Interval](
            platform::CancellationToken token) { return TimerLoop(weak, interval, token); });
}

// Stopping cancels the token, so the wait throws and the timer is not touched again.
platform::Task<> RoutineTimer::TimerLoop(std::weak_ptr<RoutineTimer> weakTimer, float interval,
                                         platform::CancellationToken token) {
    co_await platform::Delay(interval, platform::DelayType::Realtime, token);
    const auto timer = weakTimer.lock();
    if (!timer) co_return;
    if (timer->_onEnd.HasHandlers()) timer->_onEnd.Raise();
    if (timer->_timerConfiguration.Loop && !token.IsCancellationRequested()) timer->StartLoop();
}

}  // namespace hub
