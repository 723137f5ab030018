#pragma once

#include <type_traits>
#include <typeinfo>

#include "framework/pools/IComponentObjectPool.h"
#include "platform/scene/Component.h"
#include "platform/core/Math.h"

namespace platform {
class Transform;
}

namespace framework {

template <typename T>
concept ComponentClass = std::is_base_of_v<platform::Component, T>;

// Hands out placed, active clones of any component's template object from one
// pool per template object. An absent (or destroyed) template or instance is refused.
class IComponentObjectPoolManager {
public:
    using Pool = IComponentObjectPool<platform::Component>;

    virtual ~IComponentObjectPoolManager() = default;

    // Finds or creates the template's pool and adds idle clones: up to `count`
    // idle ones, or `count` more when `force` is set.
    template <ComponentClass T>
    Pool& Prepare(T* template_, int count, bool force) {
        return PrepareTemplate(typeid(T), template_, count, force);
    }

    // The clone goes back, idle, into the pool it was taken from.
    template <ComponentClass T>
    void Release(T* templateInstance) {
        ReleaseInstance(typeid(T), templateInstance);
    }

    // None when the clone is not a T.
    template <ComponentClass T>
    T* Get(T* template_, platform::Vector3 position, const platform::Quaternion& rotation,
           platform::Transform* parent, bool inWorldSpace) {
        return dynamic_cast<T*>(
            GetClone(typeid(T), template_, position, rotation, parent, inWorldSpace));
    }

    template <ComponentClass T>
    T* Get(T* template_) {
        return Get(template_, platform::Vector3::Zero(), platform::Quaternion::Identity(), nullptr,
                   true);
    }

    template <ComponentClass T>
    T* Get(T* template_, platform::Transform* parent, bool inWorldSpace) {
        return Get(template_, platform::Vector3::Zero(), platform::Quaternion::Identity(), parent,
                   inWorldSpace);
    }

    template <ComponentClass T>
    T* Get(T* template_, platform::Vector3 position, const platform::Quaternion& rotation) {
        return Get(template_, position, rotation, nullptr, true);
    }

protected:
    // `type` is the caller's T, named in the error messages.
    virtual Pool& PrepareTemplate(const std::type_info& type, platform::Component* template_,
                                  int count, bool force) = 0;
    virtual void ReleaseInstance(const std::type_info& type,
                                 platform::Component* templateInstance) = 0;
    virtual platform::Component* GetClone(const std::type_info& type,
                                          platform::Component* template_,
                                          platform::Vector3 position,
                                          const platform::Quaternion& rotation,
                                          platform::Transform* parent, bool inWorldSpace) = 0;
};

}  // namespace framework
