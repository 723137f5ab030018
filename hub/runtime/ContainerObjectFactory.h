#pragma once

#include <memory>
#include <optional>
#include <string>

#include "framework/assets/SceneObjectsFactory.h"
#include "platform/di/Deps.h"
#include "platform/di/DiContainer.h"
#include "platform/di/InjectArgs.h"

namespace hub {

// Scene objects wired by the dependency container: template copies have every
// IInjectable component injected before they wake, new components are built
// with the dependencies they name (extra arguments first), and added
// components are injected as well. Empty objects are plain, as the standard
// factory makes them.
class ContainerObjectFactory : public framework::SceneObjectsFactory {
public:
    using Inject = platform::Deps<platform::DiContainer>;

    explicit ContainerObjectFactory(std::shared_ptr<platform::DiContainer> container);

protected:
    // Copies are made inside an inactive holder, so that their components are
    // injected before any of them wakes.
    platform::SceneObject& CopyTemplate(const platform::SceneObject& original,
                                        const framework::ObjectPlacement& placement) override;
    platform::Component& InstantiateComponent(const platform::Component& original,
                                              const framework::ObjectPlacement& placement,
                                              const platform::InjectArgs* extraArgs) override;
    platform::Component& InstantiateWithNewComponent(const framework::ComponentType& type,
                                                     std::optional<std::string> name,
                                                     platform::Transform* parent,
                                                     const platform::InjectArgs* extraArgs) override;
    platform::Component& AddComponentOfType(platform::SceneObject& sceneObject,
                                            const framework::ComponentType& type,
                                            const platform::InjectArgs* extraArgs) override;

private:
    platform::InjectContext Context(const platform::InjectArgs* extraArgs) const;

    std::shared_ptr<platform::DiContainer> _container;
};

}  // namespace hub
