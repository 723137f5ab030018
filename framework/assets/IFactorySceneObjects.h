#pragma once

#include <optional>
#include <string>
#include <type_traits>

#include "framework/assets/ComponentType.h"
#include "platform/di/InjectArgs.h"
#include "platform/scene/Component.h"
#include "platform/core/Math.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

namespace framework {

// Where a new object goes: under `parent` (none: the top level of the scene),
// and at a world position and rotation when `pose` is set.
struct ObjectPlacement {
    static ObjectPlacement Under(platform::Transform* parent) {
        ObjectPlacement placement;
        placement.parent = parent;
        return placement;
    }
    static ObjectPlacement At(platform::Vector3 position, const platform::Quaternion& rotation,
                              platform::Transform* parent) {
        ObjectPlacement placement = Under(parent);
        placement.pose = true;
        placement.position = position;
        placement.rotation = rotation;
        return placement;
    }

    platform::Transform* parent = nullptr;
    bool pose = false;
    platform::Vector3 position;
    platform::Quaternion rotation;
};

// Creates the framework's scene objects: empty objects, copies of template
// objects and of template components, new objects with a new component, and
// components on existing objects. An implementation chooses how the new objects
// are wired; one that injects gives `extraArgs` to the injection. Positions and
// rotations are world values; a parent may be none. Main thread only.
class IFactorySceneObjects {
public:
    virtual ~IFactorySceneObjects() = default;

    // A new object, "Empty SceneObject" unless named, at the world origin with
    // no rotation unless placed, carrying `components`.
    virtual platform::SceneObject& InstantiateEmpty() = 0;
    virtual platform::SceneObject& InstantiateEmpty(platform::Transform* parent) = 0;
    virtual platform::SceneObject& InstantiateEmpty(platform::Vector3 position,
                                                    const platform::Quaternion& rotation,
                                                    platform::Transform* parent) = 0;
    virtual platform::SceneObject& InstantiateEmpty(const ComponentTypes& components) = 0;
    virtual platform::SceneObject& InstantiateEmpty(platform::Transform* parent,
                                                    const ComponentTypes& components) = 0;
    virtual platform::SceneObject& InstantiateEmpty(platform::Vector3 position,
                                                    const platform::Quaternion& rotation,
                                                    platform::Transform* parent,
                                                    const ComponentTypes& components) = 0;
    virtual platform::SceneObject& InstantiateEmpty(std::string name) = 0;
    virtual platform::SceneObject& InstantiateEmpty(std::string name,
                                                    platform::Transform* parent) = 0;
    virtual platform::SceneObject& InstantiateEmpty(std::string name, platform::Vector3 position,
                                                    const platform::Quaternion& rotation,
                                                    platform::Transform* parent) = 0;
    virtual platform::SceneObject& InstantiateEmpty(std::string name,
                                                    const ComponentTypes& components) = 0;
    virtual platform::SceneObject& InstantiateEmpty(std::string name, platform::Transform* parent,
                                                    const ComponentTypes& components) = 0;
    virtual platform::SceneObject& InstantiateEmpty(std::string name, platform::Vector3 position,
                                                    const platform::Quaternion& rotation,
                                                    platform::Transform* parent,
                                                    const ComponentTypes& components) = 0;

    // A copy of a template object with its children and components.
    virtual platform::SceneObject& InstantiateTemplate(const platform::SceneObject& original) = 0;
    virtual platform::SceneObject& InstantiateTemplate(const platform::SceneObject& original,
                                                       platform::Transform* parent) = 0;
    virtual platform::SceneObject& InstantiateTemplate(const platform::SceneObject& original,
                                                       platform::Vector3 position,
                                                       const platform::Quaternion& rotation,
                                                       platform::Transform* parent) = 0;

    // A copy of the template object holding `original`; the copy's matching component.
    template <typename T>
    T& Instantiate(const T& original) {
        return Typed<T>(InstantiateComponent(original, {}, nullptr));
    }
    template <typename T>
    T& Instantiate(const T& original, const platform::InjectArgs& extraArgs) {
        return Typed<T>(InstantiateComponent(original, {}, &extraArgs));
    }
    template <typename T>
    T& Instantiate(const T& original, platform::Transform* parent) {
        return Typed<T>(InstantiateComponent(original, ObjectPlacement::Under(parent), nullptr));
    }
    template <typename T>
    T& Instantiate(const T& original, platform::Transform* parent,
                   const platform::InjectArgs& extraArgs) {
        return Typed<T>(InstantiateComponent(original, ObjectPlacement::Under(parent), &extraArgs));
    }
    template <typename T>
    T& Instantiate(const T& original, platform::Vector3 position,
                   const platform::Quaternion& rotation, platform::Transform* parent) {
        return Typed<T>(InstantiateComponent(original, ObjectPlacement::At(position, rotation, parent), nullptr));
    }
    template <typename T>
    T& Instantiate(const T& original, platform::Vector3 position,
                   const platform::Quaternion& rotation, platform::Transform* parent,
                   const platform::InjectArgs& extraArgs) {
        return Typed<T>(
            InstantiateComponent(original, ObjectPlacement::At(position, rotation, parent), &extraArgs));
    }

    // A new object carrying a new T; the T.
    template <typename T>
    T& InstantiateAndAddNewComponent() {
        return AddNew<T>(std::nullopt, nullptr, nullptr);
    }
    template <typename T>
    T& InstantiateAndAddNewComponent(platform::Transform* parent) {
        return AddNew<T>(std::nullopt, parent, nullptr);
    }
    template <typename T>
    T& InstantiateAndAddNewComponent(platform::Transform* parent,
                                     const platform::InjectArgs& extraArgs) {
        return AddNew<T>(std::nullopt, parent, &extraArgs);
    }
    template <typename T>
    T& InstantiateAndAddNewComponent(const platform::InjectArgs& extraArgs) {
        return AddNew<T>(std::nullopt, nullptr, &extraArgs);
    }
    template <typename T>
    T& InstantiateAndAddNewComponent(std::string name) {
        return AddNew<T>(std::move(name), nullptr, nullptr);
    }
    template <typename T>
    T& InstantiateAndAddNewComponent(std::string name, platform::Transform* parent) {
        return AddNew<T>(std::move(name), parent, nullptr);
    }
    template <typename T>
    T& InstantiateAndAddNewComponent(std::string name, platform::Transform* parent,
                                     const platform::InjectArgs& extraArgs) {
        return AddNew<T>(std::move(name), parent, &extraArgs);
    }
    template <typename T>
    T& InstantiateAndAddNewComponent(std::string name, const platform::InjectArgs& extraArgs) {
        return AddNew<T>(std::move(name), nullptr, &extraArgs);
    }

    // A new T on `sceneObject`.
    template <typename T>
    T& AddComponent(platform::SceneObject& sceneObject) {
        return Typed<T>(AddComponentOfType(sceneObject, ComponentType::Of<T>(), nullptr));
    }
    template <typename T>
    T& AddComponent(platform::SceneObject& sceneObject, const platform::InjectArgs& extraArgs) {
        return Typed<T>(AddComponentOfType(sceneObject, ComponentType::Of<T>(), &extraArgs));
    }

protected:
    // The type-erased forms of the generic operations; `extraArgs` may be none.
    virtual platform::Component& InstantiateComponent(const platform::Component& original,
                                                      const ObjectPlacement& placement,
                                                      const platform::InjectArgs* extraArgs) = 0;
    virtual platform::Component& InstantiateWithNewComponent(const ComponentType& type,
                                                             std::optional<std::string> name,
                                                             platform::Transform* parent,
                                                             const platform::InjectArgs* extraArgs) = 0;
    virtual platform::Component& AddComponentOfType(platform::SceneObject& sceneObject,
                                                    const ComponentType& type,
                                                    const platform::InjectArgs* extraArgs) = 0;

private:
    template <typename T>
    static T& Typed(platform::Component& component) {
        static_assert(std::is_base_of_v<platform::Component, T>, "T must be a component type");
        return dynamic_cast<T&>(component);
    }

    template <typename T>
    T& AddNew(std::optional<std::string> name, platform::Transform* parent,
              const platform::InjectArgs* extraArgs) {
        return Typed<T>(
            InstantiateWithNewComponent(ComponentType::Of<T>(), std::move(name), parent, extraArgs));
    }
};

}  // namespace framework
