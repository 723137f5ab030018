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
        [this](platform::CancellationToken token) { return TimerLoop(this, token); });
}

// Stopping cancels the token, so the wait throws and the timer is not touched again.
platform::Task<> RoutineTimer::TimerLoop(RoutineTimer* timer, platform::CancellationToken token) {
    co_await platform::Delay(timer->_timerConfiguration.Interval, platform::DelayType::Realtime,
                             token);
    if (timer->onEnd_.HasHandlers()) timer->onEnd_.Raise();
    if (timer->_timerConfiguration.Loop && !token.IsCancellationRequested()) timer->StartLoop();
}

}  // namespace hub
