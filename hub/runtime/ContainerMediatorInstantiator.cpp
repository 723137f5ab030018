#include "hub/runtime/ContainerMediatorInstantiator.h"

#include <utility>

#include "platform/core/Exception.h"

namespace hub {

ContainerMediatorInstantiator::ContainerMediatorInstantiator(
    std::shared_ptr<platform::DiContainer> container)
    : _container(std::move(container)) {
    if (!_container) throw platform::ArgumentNullException("container");
}

std::shared_ptr<framework::IMediator> ContainerMediatorInstantiator::Instantiate(
    const framework::MediatorType& mediatorType, framework::WindowUI& windowUI) {
    if (!mediatorType.IsMediator())
        throw platform::ArgumentException(
            "Type " + mediatorType.FullName() + " does not implement IMediator", "mediatorType");
    return mediatorType.Build(*_container, windowUI);
}

}  // namespace hub
