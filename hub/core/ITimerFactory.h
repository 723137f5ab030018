#pragma once

#include <cstdint>
#include <memory>

#include "hub/core/ITimer.h"
#include "hub/core/TimerConfiguration.h"

namespace hub {

// Makes the hub's timers; every timer is returned stopped.
class ITimerFactory {
public:
    virtual ~ITimerFactory() = default;
    // Repeats every `intervalSeconds` on a system timer thread, never the main thread.
    virtual std::shared_ptr<ITimer> NewOnSystem(std::int32_t intervalSeconds) = 0;
    // Fires on the main thread after a real-time wait.
    virtual std::shared_ptr<ITimer> NewOnRoutine(TimerConfiguration config = {}) = 0;
};

}  // namespace hub
