#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/assets/IFactorySceneObjects.h"

namespace framework {

// The default factory: the engine's own creation operations only. It injects
// nothing and ignores every `extraArgs`.
class StandardObjectsFactory : public IFactorySceneObjects {
public:
    static constexpr std::string_view NewSceneObjectName = "Empty SceneObject";

    platform::SceneObject& InstantiateEmpty() override;
    platform::SceneObject& InstantiateEmpty(platform::Transform* parent) override;
    platform::SceneObject& InstantiateEmpty(platform::Vector3 position,
                                            const platform::Quaternion& rotation,
                                            platform::Transform* parent) override;
    platform::SceneObject& InstantiateEmpty(const ComponentTypes& components) override;
    platform::SceneObject& InstantiateEmpty(platform::Transform* parent,
                                            const ComponentTypes& components) override;
    platform::SceneObject& InstantiateEmpty(platform::Vector3 position,
                                            const platform::Quaternion& rotation,
                                            platform::Transform* parent,
                                            const ComponentTypes& components) override;
    platform::SceneObject& InstantiateEmpty(std::string name) override;
    platform::SceneObject& InstantiateEmpty(std::string name, platform::Transform* parent) override;
    platform::SceneObject& InstantiateEmpty(std::string name, platform::Vector3 position,
                                            const platform::Quaternion& rotation,
                                            platform::Transform* parent) override;
    platform::SceneObject& InstantiateEmpty(std::string name,
                                            const ComponentTypes& components) override;
    platform::SceneObject& InstantiateEmpty(std::string name, platform::Transform* parent,
                                            const ComponentTypes& components) override;
    platform::SceneObject& InstantiateEmpty(std::string name, platform::Vector3 position,
                                            const platform::Quaternion& rotation,
                                            platform::Transform* parent,
                                            const ComponentTypes& components) override;

    platform::SceneObject& InstantiateTemplate(const platform::SceneObject& original) override;
    platform::SceneObject& InstantiateTemplate(const platform::SceneObject& original,
                                               platform::Transform* parent) override;
    platform::SceneObject& InstantiateTemplate(const platform::SceneObject& original,
                                               platform::Vector3 position,
                                               const platform::Quaternion& rotation,
                                               platform::Transform* parent) override;

    // The one path of every empty object: created with `name` and `components`,
    // put under `parent` keeping its world placement (the origin, no rotation),
    // then given the world `position` and `rotation`. The container-backed
    // factory makes its empty objects the same way.
    static platform::SceneObject& InternalInstantiateBase(std::string name,
                                                          platform::Vector3 position,
                                                          const platform::Quaternion& rotation,
                                                          platform::Transform* parent,
                                                          const ComponentTypes& components);

protected:
    platform::Component& InstantiateComponent(const platform::Component& original,
                                              const ObjectPlacement& placement,
                                              const platform::InjectArgs* extraArgs) override;
    platform::Component& InstantiateWithNewComponent(const ComponentType& type,
                                                     std::optional<std::string> name,
                                                     platform::Transform* parent,
                                                     const platform::InjectArgs* extraArgs) override;
    platform::Component& AddComponentOfType(platform::SceneObject& sceneObject,
                                            const ComponentType& type,
                                            const platform::InjectArgs* extraArgs) override;
};

}  // namespace framework
