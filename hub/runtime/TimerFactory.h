#pragma once

#include <cstdint>
#include <memory>

#include "hub/core/ITimerFactory.h"
#include "platform/di/DiContainer.h"

namespace hub {

class TimerFactory final : public ITimerFactory {
public:
    using Inject = platform::Deps<platform::DiContainer>;

    explicit TimerFactory(std::shared_ptr<platform::DiContainer> container);

    std::shared_ptr<ITimer> NewOnSystem(std::int32_t intervalSeconds) override;
    std::shared_ptr<ITimer> NewOnRoutine(TimerConfiguration config = {}) override;

private:
    std::shared_ptr<platform::DiContainer> _container;
};

}  // namespace hub
