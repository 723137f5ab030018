#pragma once

#include <cstdint>
#include <memory>

#include "hub/runtime/ITimer.h"
#include "hub/runtime/TimerConfiguration.h"
#include "platform/di/DiContainer.h"

namespace hub {

class TimerFactory {
public:
    using Inject = platform::Deps<platform::DiContainer>;

    explicit TimerFactory(std::shared_ptr<platform::DiContainer> container);

    std::shared_ptr<ITimer> NewOnSystem(std::int32_t intervalSeconds);
    std::shared_ptr<ITimer> NewOnRoutine(TimerConfiguration config = {});

private:
    std::shared_ptr<platform::DiContainer> _container;
};

}  // namespace hub
