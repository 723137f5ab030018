#pragma once

#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "platform/core/Exception.h"
#include "platform/core/TypeName.h"
#include "platform/di/InjectContext.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"

namespace framework {

// A component type, for the scene-object factories' type-erased operations:
// how an object gets one, plainly (the engine's add-component) or injected.
class ComponentType {
public:
    template <typename T>
    static const ComponentType& Of() {
        static_assert(std::is_base_of_v<platform::Component, T>, "a component type is needed");
        static const ComponentType type(typeid(T), &AddPlain<T>, &AddInjected<T>, &FindOn<T>);
        return type;
    }

    std::type_index Id() const { return id_; }
    std::string Name() const { return platform::ShortTypeName(*info_); }

    // A new component built without arguments; a type whose constructor needs
    // some: ArgumentException.
    platform::Component& Add(platform::SceneObject& object) const { return add_(object); }
    // A new component built and injected by `context`.
    platform::Component& Add(platform::SceneObject& object,
                             const platform::InjectContext& context) const {
        return addInjected_(object, context);
    }
    // The object's component of this type; null when it has none.
    platform::Component* Find(const platform::SceneObject& object) const { return find_(object); }

private:
    using Plain = platform::Component& (*)(platform::SceneObject&);
    using Injected = platform::Component& (*)(platform::SceneObject&, const platform::InjectContext&);
    using Finder = platform::Component* (*)(const platform::SceneObject&);

    ComponentType(const std::type_info& info, Plain add, Injected addInjected, Finder find)
        : id_(info), info_(&info), add_(add), addInjected_(addInjected), find_(find) {}

    template <typename T>
    static platform::Component& AddPlain(platform::SceneObject& object) {
        if constexpr (std::is_default_constructible_v<T>)
            return object.AddComponent<T>();
        else
            throw platform::ArgumentException(
                platform::TypeName<T>() + " cannot be added without its constructor arguments.",
                "componentType");
    }

    template <typename T>
    static platform::Component& AddInjected(platform::SceneObject& object,
                                            const platform::InjectContext& context) {
        return context.AddComponent<T>(object);
    }

    template <typename T>
    static platform::Component* FindOn(const platform::SceneObject& object) {
        return object.GetComponent<T>();
    }

    std::type_index id_;
    const std::type_info* info_;
    Plain add_;
    Injected addInjected_;
    Finder find_;
};

using ComponentTypes = std::vector<const ComponentType*>;

// The component types T..., for the factories' InstantiateEmpty.
template <typename... T>
ComponentTypes ComponentTypesOf() {
    return {&ComponentType::Of<T>()...};
}

}  // namespace framework
