#pragma once

#include <cstdint>
#include <functional>

#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

namespace hub {

using RoutineHandle = std::uint64_t;

// Runs step-wise routines on the main thread's frame loop. A routine is handed
// the token that StopRoutine cancels.
class IRoutineRunner {
public:
    using Routine = std::function<platform::Task<>(platform::CancellationToken)>;

    virtual ~IRoutineRunner() = default;
    virtual RoutineHandle StartRoutine(Routine routine) = 0;
    virtual void StopRoutine(RoutineHandle handle) = 0;
    virtual void StopAllRoutines() = 0;
};

}  // namespace hub
