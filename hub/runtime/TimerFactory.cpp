#include "hub/runtime/TimerFactory.h"

#include "hub/runtime/RoutineTimer.h"
#include "hub/runtime/SystemTickTimer.h"

namespace hub {

TimerFactory::TimerFactory(std::shared_ptr<platform::DiContainer> container)
    : _container(std::move(container)) {}

std::shared_ptr<ITimer> TimerFactory::NewOnSystem(std::int32_t intervalSeconds) {
    return std::make_shared<SystemTickTimer>(intervalSeconds);
}

std::shared_ptr<ITimer> TimerFactory::NewOnRoutine(TimerConfiguration config) {
    return _container->Instantiate<RoutineTimer>(config);
}

}  // namespace hub
