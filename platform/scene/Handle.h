#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>

#include "platform/scene/CloneMap.h"
#include "platform/scene/Component.h"

namespace platform {

namespace detail {
bool IsAliveObject(const void* sceneObject);
bool IsAliveComponent(const void* component);
}  // namespace detail

// A weak reference to a SceneObject or a component: it reads as empty once its
// target has been destroyed and never dangles. T is SceneObject, a component
// class, or an interface that a component implements. A handle copied with a
// cloned component points at the clone's copy when its target is in the cloned tree.
template <typename T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) {
        if (target) Bind(target);
    }
    Handle(T& target) { Bind(&target); }
    Handle(const Handle& other) : life_(other.life_), check_(other.check_), target_(other.target_) {
        if (auto* fixups = detail::CloneFixups::Current(); fixups && target_)
            fixups->Add(this, &Handle::Remap);
    }
    Handle(Handle&&) noexcept = default;
    Handle& operator=(const Handle&) = default;
    Handle& operator=(Handle&&) noexcept = default;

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
    // Needs no complete T: the copy has the original's class, so T sits at the same
    // offset from the component in both.
    static void Remap(void* reference, const CloneMap& map) {
        auto& handle = *static_cast<Handle*>(reference);
        const auto life = handle.life_.lock();
        if (!life || !handle.check_(life.get())) return;
        if constexpr (std::is_same_v<std::remove_cv_t<T>, SceneObject>) {
            if (SceneObject* copy = map.Find(static_cast<const SceneObject*>(life.get())))
                handle = Handle(copy);
        } else {
            const auto* original = static_cast<const Component*>(life.get());
            Component* copy = map.Find(original);
            if (!copy) return;
            const auto offset = reinterpret_cast<const char*>(handle.target_) -
                                reinterpret_cast<const char*>(original);
            handle.target_ = reinterpret_cast<T*>(reinterpret_cast<char*>(copy) + offset);
            handle.life_ = std::weak_ptr<const Component>(copy->weak_from_this());
        }
    }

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
