#pragma once

#include <map>
#include <memory>

#include "hub/runtime/IRoutineRunner.h"
#include "platform/tasks/CancellationTokenSource.h"

namespace hub {

class RoutineRunner final : public IRoutineRunner {
public:
    RoutineRunner();
    ~RoutineRunner() override;

    RoutineHandle StartRoutine(Routine routine) override;
    void StopRoutine(RoutineHandle handle) override;
    void StopAllRoutines() override;

    std::size_t RunningCount() const;

private:
    struct State {
        std::map<RoutineHandle, platform::CancellationTokenSource> running;
        RoutineHandle last = 0;
    };
    static platform::Task<> Drive(std::shared_ptr<State> state, RoutineHandle handle,
                                  Routine routine, platform::CancellationToken token);

    // Shared with the routines, which may finish after the runner is gone.
    std::shared_ptr<State> state_;
};

}  // namespace hub
