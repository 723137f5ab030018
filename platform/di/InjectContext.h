#pragma once

#include <memory>
#include <tuple>
#include <type_traits>
#include <utility>

#include "platform/core/Exception.h"
#include "platform/core/TypeName.h"
#include "platform/di/Deps.h"
#include "platform/di/DiContainer.h"
#include "platform/di/IInjectable.h"
#include "platform/di/InjectArgs.h"
#include "platform/scene/SceneObject.h"

namespace platform {

// One injection: the container, and the extra arguments that come before its bindings.
class InjectContext {
public:
    explicit InjectContext(DiContainer& container, InjectArgs args = {})
        : container_(&container), args_(std::move(args)) {}

    DiContainer& Container() const { return *container_; }
    const InjectArgs& Args() const { return args_; }

    // The extra argument of type T, else the container's T (ResolutionException when missing).
    template <typename T>
    std::shared_ptr<T> Resolve() const {
        if (auto extra = args_.Find<T>()) return extra;
        return container_->Resolve<T>();
    }

    // A new T on `object`: its constructor gets the dependencies T::Inject names,
    // resolved in that order; a T that is IInjectable is then injected.
    template <typename T>
    T& AddComponent(SceneObject& object) const {
        T& component = Construct<T>(object, static_cast<typename InjectOf<T>::type*>(nullptr));
        if constexpr (std::is_base_of_v<IInjectable, T>) component.Inject(*this);
        return component;
    }

    // Injects every IInjectable component of `object` and its children, inactive ones included.
    void InjectTree(SceneObject& object) const {
        for (IInjectable* injectable : object.GetComponentsInChildren<IInjectable>(true))
            injectable->Inject(*this);
    }

private:
    template <typename T, typename... Ds>
    T& Construct(SceneObject& object, Deps<Ds...>*) const {
        if constexpr (std::is_constructible_v<T, std::shared_ptr<Ds>...>) {
            // A braced list resolves left to right, so creation order is declaration order.
            std::tuple<std::shared_ptr<Ds>...> deps{Resolve<Ds>()...};
            return std::apply(
                [&](auto&... dep) -> T& { return object.AddComponent<T>(std::move(dep)...); }, deps);
        } else {
            throw ArgumentException(
                TypeName<T>() + " cannot be built from the dependencies its Inject list names.",
                "T");
        }
    }

    DiContainer* container_;
    InjectArgs args_;
};

// Method injection that names the dependencies once:
//   class Badge : public Component, public platform::InjectedBy<Badge, IClock, IStore> {
//   public:
//       void Construct(std::shared_ptr<IClock> clock, std::shared_ptr<IStore> store);
//   };
template <typename Self, typename... Ds>
class InjectedBy : public IInjectable {
public:
    void Inject(const InjectContext& context) final {
        std::tuple<std::shared_ptr<Ds>...> deps{context.Resolve<Ds>()...};
        std::apply([this](auto&... dep) { static_cast<Self&>(*this).Construct(std::move(dep)...); },
                   deps);
    }
};

}  // namespace platform
