#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>

#include "platform/scene/Component.h"

namespace platform {

namespace detail {
bool IsAliveObject(const void* sceneObject);
bool IsAliveComponent(const void* component);
}  // namespace detail

// A weak reference to a SceneObject or a component: it reads as empty once its
// target has been destroyed and never dangles. T is SceneObject, a component
// class, or an interface that a component implements.
template <typename T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) {
        if (target) Bind(target);
    }
    Handle(T& target) { Bind(&target); }

    T* Get() const {
        const auto life = life_.lock();
        return life && check_(life.get()) ? target_ : nullptr;
    }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    void Reset() { *this = Handle(); }

    friend bool operator==(const Handle& a, const Handle& b) { return a.Get() == b.Get(); }

private:
    void Bind(T* target) {
        target_ = target;
        if constexpr (std::is_same_v<std::remove_cv_t<T>, SceneObject>) {
            life_ = target->weak_from_this();
            check_ = &detail::IsAliveObject;
        } else {
            const Component* component = nullptr;
            if constexpr (std::is_base_of_v<Component, T>)
                component = target;
            else
                component = dynamic_cast<const Component*>(target);
            if (!component) {
                target_ = nullptr;
                return;
            }
            life_ = std::weak_ptr<const Component>(component->weak_from_this());
            check_ = &detail::IsAliveComponent;
        }
    }

    std::weak_ptr<const void> life_;
    bool (*check_)(const void*) = nullptr;
    T* target_ = nullptr;
};

}  // namespace platform
