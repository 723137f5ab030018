#pragma once

#include <any>
#include <optional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "platform/core/Exception.h"
#include "platform/core/TypeName.h"
#include "platform/scene/Math.h"
#include "platform/scene/SceneObject.h"

namespace framework {

// A component type to put on a new object: what a type object is to the
// engine's add-component operation.
class ComponentType {
public:
    template <typename T>
    static ComponentType Of() {
        static_assert(std::is_base_of_v<platform::Component, T>, "a component type is wanted");
        return ComponentType(typeid(T), [](platform::SceneObject& object) -> platform::Component& {
            return object.AddComponent<T>();
        });
    }

    std::type_index Type() const { return *info_; }
    std::string Name() const { return platform::ShortTypeName(*info_); }
    platform::Component& AddTo(platform::SceneObject& object) const { return add_(object); }

    friend bool operator==(const ComponentType& a, const ComponentType& b) {
        return *a.info_ == *b.info_;
    }

private:
    using Adder = platform::Component& (*)(platform::SceneObject&);
    ComponentType(const std::type_info& info, Adder add) : info_(&info), add_(add) {}

    const std::type_info* info_;
    Adder add_;
};

using ComponentTypes = std::vector<ComponentType>;
// Additional constructor or injection arguments an injecting factory passes on.
using ExtraArgs = std::vector<std::any>;

// Creates every scene object framework code needs, so that the application
// decides how new objects are wired (plain engine creation, or injection).
// The generic operations run through the protected type-erased ones below.
class IFactorySceneObjects {
public:
    using SceneObject = platform::SceneObject;
    using Transform = platform::Transform;
    using Component = platform::Component;
    using Vector3 = platform::Vector3;
    using Quaternion = platform::Quaternion;

    virtual ~IFactorySceneObjects() = default;

    virtual SceneObject& InstantiateEmpty() = 0;
    virtual SceneObject& InstantiateEmpty(Transform* parent) = 0;
    virtual SceneObject& InstantiateEmpty(Vector3 position, const Quaternion& rotation,
                                          Transform* parent) = 0;
    virtual SceneObject& InstantiateEmpty(const ComponentTypes& components) = 0;
    virtual SceneObject& InstantiateEmpty(Transform* parent, const ComponentTypes& components) = 0;
    virtual SceneObject& InstantiateEmpty(Vector3 position, const Quaternion& rotation,
                                          Transform* parent, const ComponentTypes& components) = 0;
    virtual SceneObject& InstantiateEmpty(const std::string& name) = 0;
    virtual SceneObject& InstantiateEmpty(const std::string& name, Transform* parent) = 0;
    virtual SceneObject& InstantiateEmpty(const std::string& name, Vector3 position,
                                          const Quaternion& rotation, Transform* parent) = 0;
    virtual SceneObject& InstantiateEmpty(const std::string& name,
                                          const ComponentTypes& components) = 0;
    virtual SceneObject& InstantiateEmpty(const std::string& name, Transform* parent,
                                          const ComponentTypes& components) = 0;
    virtual SceneObject& InstantiateEmpty(const std::string& name, Vector3 position,
                                          const Quaternion& rotation, Transform* parent,
                                          const ComponentTypes& components) = 0;

    virtual SceneObject& InstantiateTemplate(const SceneObject& templateObject) = 0;
    virtual SceneObject& InstantiateTemplate(const SceneObject& templateObject,
                                             Transform* parent) = 0;
    virtual SceneObject& InstantiateTemplate(const SceneObject& templateObject, Vector3 position,
                                             const Quaternion& rotation, Transform* parent) = 0;

    // The clone's component that corresponds to `templateComponent`.
    template <typename T>
    T& Instantiate(const T& templateComponent) {
        return Instantiate(templateComponent, ExtraArgs{});
    }
    template <typename T>
    T& Instantiate(const T& templateComponent, const ExtraArgs& extraArgs) {
        return Cast<T>(InstantiateComponent(AsComponent(templateComponent), extraArgs));
    }
    template <typename T>
    T& Instantiate(const T& templateComponent, Transform* parent) {
        return Instantiate(templateComponent, parent, ExtraArgs{});
    }
    template <typename T>
    T& Instantiate(const T& templateComponent, Transform* parent, const ExtraArgs& extraArgs) {
        return Cast<T>(InstantiateComponent(AsComponent(templateComponent), parent, extraArgs));
    }
    template <typename T>
    T& Instantiate(const T& templateComponent, Vector3 position, const Quaternion& rotation,
                   Transform* parent) {
        return Instantiate(templateComponent, position, rotation, parent, ExtraArgs{});
    }
    template <typename T>
    T& Instantiate(const T& templateComponent, Vector3 position, const Quaternion& rotation,
                   Transform* parent, const ExtraArgs& extraArgs) {
        return Cast<T>(InstantiateComponent(AsComponent(templateComponent), position, rotation,
                                            parent, extraArgs));
    }

    template <typename T>
    T& InstantiateAndAddNewComponent() {
        return NewComponent<T>(std::nullopt, nullptr, {});
    }
    template <typename T>
    T& InstantiateAndAddNewComponent(Transform* parent) {
        return NewComponent<T>(std::nullopt, parent, {});
    }
    template <typename T>
    T& InstantiateAndAddNewComponent(Transform* parent, const ExtraArgs& extraArgs) {
        return NewComponent<T>(std::nullopt, parent, extraArgs);
    }
    template <typename T>
    T& InstantiateAndAddNewComponent(const ExtraArgs& extraArgs) {
        return NewComponent<T>(std::nullopt, nullptr, extraArgs);
    }
    template <typename T>
    T& InstantiateAndAddNewComponent(const std::string& name) {
        return NewComponent<T>(name, nullptr, {});
    }
    template <typename T>
    T& InstantiateAndAddNewComponent(const std::string& name, Transform* parent) {
        return NewComponent<T>(name, parent, {});
    }
    template <typename T>
    T& InstantiateAndAddNewComponent(const std::string& name, Transform* parent,
                                     const ExtraArgs& extraArgs) {
        return NewComponent<T>(name, parent, extraArgs);
    }
    template <typename T>
    T& InstantiateAndAddNewComponent(const std::string& name, const ExtraArgs& extraArgs) {
        return NewComponent<T>(name, nullptr, extraArgs);
    }

    template <typename T>
    T& AddComponent(SceneObject& sceneObject) {
        return AddComponent<T>(sceneObject, ExtraArgs{});
    }
    template <typename T>
    T& AddComponent(SceneObject& sceneObject, const ExtraArgs& extraArgs) {
        return Cast<T>(AddComponentOfType(sceneObject, ComponentType::Of<T>(), extraArgs));
    }

protected:
    virtual Component& InstantiateComponent(const Component& templateComponent,
                                            const ExtraArgs& extraArgs) = 0;
    virtual Component& InstantiateComponent(const Component& templateComponent, Transform* parent,
                                            const ExtraArgs& extraArgs) = 0;
    virtual Component& InstantiateComponent(const Component& templateComponent, Vector3 position,
                                            const Quaternion& rotation, Transform* parent,
                                            const ExtraArgs& extraArgs) = 0;
    // A new object carrying a new component of `type`; `name` absent when none was given.
    virtual Component& InstantiateAndAddNewComponentOfType(const ComponentType& type,
                                                           const std::optional<std::string>& name,
                                                           Transform* parent,
                                                           const ExtraArgs& extraArgs) = 0;
    virtual Component& AddComponentOfType(SceneObject& sceneObject, const ComponentType& type,
                                          const ExtraArgs& extraArgs) = 0;

private:
    template <typename T>
    static const Component& AsComponent(const T& value) {
        const auto* component = dynamic_cast<const Component*>(&value);
        if (!component) throw platform::ArgumentNullException("template");
        return *component;
    }

    template <typename T>
    static T& Cast(Component& component) {
        auto* result = dynamic_cast<T*>(&component);
        if (!result)
            throw platform::InvalidOperationException(
                "The factory returned a component of another type than " + platform::TypeName<T>() +
                ".");
        return *result;
    }

    template <typename T>
    T& NewComponent(const std::optional<std::string>& name, Transform* parent,
                    const ExtraArgs& extraArgs) {
        return Cast<T>(
            InstantiateAndAddNewComponentOfType(ComponentType::Of<T>(), name, parent, extraArgs));
    }
};

}  // namespace framework
