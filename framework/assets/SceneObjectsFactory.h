#pragma once

#include <string>
#include <string_view>

#include "framework/assets/IFactorySceneObjects.h"

namespace framework {

// What the scene-object factories share: every empty object is made one way,
// and the three template copies go through one CopyTemplate.
class SceneObjectsFactory : public IFactorySceneObjects {
public:
    static constexpr std::string_view NewSceneObjectName = "Empty SceneObject";

    platform::SceneObject& InstantiateEmpty() final;
    platform::SceneObject& InstantiateEmpty(platform::Transform* parent) final;
    platform::SceneObject& InstantiateEmpty(platform::Vector3 position,
                                            const platform::Quaternion& rotation,
                                            platform::Transform* parent) final;
    platform::SceneObject& InstantiateEmpty(const ComponentTypes& components) final;
    platform::SceneObject& InstantiateEmpty(platform::Transform* parent,
                                            const ComponentTypes& components) final;
    platform::SceneObject& InstantiateEmpty(platform::Vector3 position,
                                            const platform::Quaternion& rotation,
                                            platform::Transform* parent,
                                            const ComponentTypes& components) final;
    platform::SceneObject& InstantiateEmpty(std::string name) final;
    platform::SceneObject& InstantiateEmpty(std::string name, platform::Transform* parent) final;
    platform::SceneObject& InstantiateEmpty(std::string name, platform::Vector3 position,
                                            const platform::Quaternion& rotation,
                                            platform::Transform* parent) final;
    platform::SceneObject& InstantiateEmpty(std::string name,
                                            const ComponentTypes& components) final;
    platform::SceneObject& InstantiateEmpty(std::string name, platform::Transform* parent,
                                            const ComponentTypes& components) final;
    platform::SceneObject& InstantiateEmpty(std::string name, platform::Vector3 position,
                                            const platform::Quaternion& rotation,
                                            platform::Transform* parent,
                                            const ComponentTypes& components) final;

    platform::SceneObject& InstantiateTemplate(const platform::SceneObject& original) final;
    platform::SceneObject& InstantiateTemplate(const platform::SceneObject& original,
                                               platform::Transform* parent) final;
    platform::SceneObject& InstantiateTemplate(const platform::SceneObject& original,
                                               platform::Vector3 position,
                                               const platform::Quaternion& rotation,
                                               platform::Transform* parent) final;

    // The one path of every empty object: created with `name` and `components`,
    // put under `parent` keeping its world placement (the origin, no rotation),
    // then given the world `position` and `rotation`.
    static platform::SceneObject& InternalInstantiateBase(std::string name,
                                                          platform::Vector3 position,
                                                          const platform::Quaternion& rotation,
                                                          platform::Transform* parent,
                                                          const ComponentTypes& components);

protected:
    // A copy of the template object with its children and components, placed.
    virtual platform::SceneObject& CopyTemplate(const platform::SceneObject& original,
                                                const ObjectPlacement& placement) = 0;
};

}  // namespace framework
