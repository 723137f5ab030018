#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "framework/assets/IFactorySceneObjects.h"
#include "platform/di/Deps.h"
#include "platform/di/DiContainer.h"
#include "platform/di/InjectArgs.h"

namespace hub {

// Scene objects wired by the dependency container: template copies have every
// IInjectable component injected before they wake, new components are built
// with the dependencies they name (extra arguments first), and added
// components are injected as well. Empty objects are plain, as the standard
// factory makes them.
class ContainerObjectFactory : public framework::IFactorySceneObjects {
public:
    using Inject = platform::Deps<platform::DiContainer>;

    static constexpr std::string_view NewSceneObjectName = "Empty SceneObject";

    explicit ContainerObjectFactory(std::shared_ptr<platform::DiContainer> container);

    platform::SceneObject& InstantiateEmpty() override;
    platform::SceneObject& InstantiateEmpty(platform::Transform* parent) override;
    platform::SceneObject& InstantiateEmpty(platform::Vector3 position,
                                            const platform::Quaternion& rotation,
                                            platform::Transform* parent) override;
    platform::SceneObject& InstantiateEmpty(const framework::ComponentTypes& components) override;
    platform::SceneObject& InstantiateEmpty(platform::Transform* parent,
                                            const framework::ComponentTypes& components) override;
    platform::SceneObject& InstantiateEmpty(platform::Vector3 position,
                                            const platform::Quaternion& rotation,
                                            platform::Transform* parent,
                                            const framework::ComponentTypes& components) override;
    platform::SceneObject& InstantiateEmpty(std::string name) override;
    platform::SceneObject& InstantiateEmpty(std::string name, platform::Transform* parent) override;
    platform::SceneObject& InstantiateEmpty(std::string name, platform::Vector3 position,
                                            const platform::Quaternion& rotation,
                                            platform::Transform* parent) override;
    platform::SceneObject& InstantiateEmpty(std::string name,
                                            const framework::ComponentTypes& components) override;
    platform::SceneObject& InstantiateEmpty(std::string name, platform::Transform* parent,
                                            const framework::ComponentTypes& components) override;
    platform::SceneObject& InstantiateEmpty(std::string name, platform::Vector3 position,
                                            const platform::Quaternion& rotation,
                                            platform::Transform* parent,
                                            const framework::ComponentTypes& components) override;

    platform::SceneObject& InstantiateTemplate(const platform::SceneObject& original) override;
    platform::SceneObject& InstantiateTemplate(const platform::SceneObject& original,
                                               platform::Transform* parent) override;
    platform::SceneObject& InstantiateTemplate(const platform::SceneObject& original,
                                               platform::Vector3 position,
                                               const platform::Quaternion& rotation,
                                               platform::Transform* parent) override;

protected:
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
    platform::SceneObject& CopyTemplate(const platform::SceneObject& original,
                                        const framework::ObjectPlacement& placement);

    std::shared_ptr<platform::DiContainer> _container;
};

}  // namespace hub
