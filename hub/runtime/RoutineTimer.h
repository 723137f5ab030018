#pragma once

#include <memory>

#include "hub/runtime/IRoutineRunner.h"
#include "hub/core/ITimer.h"
#include "hub/core/TimerConfiguration.h"
#include "platform/di/Deps.h"

namespace hub {

// Fires on the main thread after a wait of real time, once or repeatedly.
// A one-shot timer stays running after it fired until it is stopped. Its loop
// holds it only weakly, and strongly while the handlers run, so a handler may
// release the last hold of the timer.
class RoutineTimer final : public ITimer, public std::enable_shared_from_this<RoutineTimer> {
public:
    using Inject = platform::Deps<IRoutineRunner>;

    RoutineTimer(TimerConfiguration configuration, std::shared_ptr<IRoutineRunner> routineRunner);
    ~RoutineTimer() override;

    const TimerConfiguration& cfg() const { return _timerConfiguration; }

    platform::Event<>& OnEnd() override { return _onEnd; }
    bool Running() const override { return _running; }
    void Start() override;
    void Stop() override;
    void Dispose() override;

private:
    void StartLoop();
    static platform::Task<> TimerLoop(std::weak_ptr<RoutineTimer> weakTimer, float interval,
                                      platform::CancellationToken token);

    TimerConfiguration _timerConfiguration;
    std::shared_ptr<IRoutineRunner> _routineRunner;
    bool _running = false;
    RoutineHandle _routine = 0;
    platform::Event<> _onEnd;
};

}  // namespace hub
