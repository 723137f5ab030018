#pragma once

#include <memory>

#include "framework/windows/IMediatorInstantiator.h"
#include "platform/di/Deps.h"
#include "platform/di/DiContainer.h"

namespace hub {

// Window mediators built by the dependency container: a mediator's
// constructor receives its view first, then the services it names.
class ContainerMediatorInstantiator : public framework::IMediatorInstantiator {
public:
    using Inject = platform::Deps<platform::DiContainer>;
    using IMediatorInstantiator::Instantiate;

    explicit ContainerMediatorInstantiator(std::shared_ptr<platform::DiContainer> container);

    // A type that is no mediator: ArgumentException naming its full name.
    std::shared_ptr<framework::IMediator> Instantiate(const framework::MediatorType& mediatorType,
                                                      framework::WindowUI& windowUI) override;

private:
    std::shared_ptr<platform::DiContainer> _container;
};

}  // namespace hub
