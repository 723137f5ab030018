#pragma once

#include <fmt/format.h>

#include <type_traits>
#include <typeinfo>

#include "framework/pools/IPoolable.h"
#include "framework/pools/IPoolableObjectPool.h"
#include "platform/core/Exception.h"
#include "platform/core/TypeName.h"
#include "platform/scene/Component.h"
#include "platform/core/Math.h"

namespace platform {
class Transform;
}

namespace framework {

template <typename T>
concept PoolableComponent =
    std::is_base_of_v<platform::Component, T> && std::is_base_of_v<IPoolable, T>;

// Hands out placed, active clones of IPoolable templates from one pool per
// template. An absent (or destroyed) template or instance is refused.
class IObjectPoolManager {
public:
    using Pool = IPoolableObjectPool<IPoolable>;

    virtual ~IObjectPoolManager() = default;

    // Finds or creates the template's pool and adds idle clones: up to `count`
    // idle ones, or `count` more when `force` is set.
    template <PoolableComponent T>
    Pool& Prepare(T* template_, int count, bool force) {
        return PrepareTemplate(typeid(T), template_, count, force);
    }

    // The clone goes back, idle, into its template's pool.
    template <PoolableComponent T>
    void Release(T* templateInstance) {
        ReleaseInstance(typeid(T), templateInstance);
    }

    template <PoolableComponent T>
    T& Get(T* template_, platform::Vector3 position, const platform::Quaternion& rotation,
           platform::Transform* parent, bool inWorldSpace) {
        IPoolable& clone = GetClone(typeid(T), template_, position, rotation, parent, inWorldSpace);
        auto* result = dynamic_cast<T*>(&clone);
        if (!result)
            throw platform::InvalidCastException(
                fmt::format("Unable to cast object of type '{}' to type '{}'.",
                            platform::TypeNameOf(clone), platform::TypeName<T>()));
        return *result;
    }

    template <PoolableComponent T>
    T& Get(T* template_) {
        return Get(template_, platform::Vector3::Zero(), platform::Quaternion::Identity(), nullptr,
                   true);
    }

    template <PoolableComponent T>
    T& Get(T* template_, platform::Transform* parent, bool inWorldSpace) {
        return Get(template_, platform::Vector3::Zero(), platform::Quaternion::Identity(), parent,
                   inWorldSpace);
    }

    template <PoolableComponent T>
    T& Get(T* template_, platform::Vector3 position, const platform::Quaternion& rotation) {
        return Get(template_, position, rotation, nullptr, true);
    }

protected:
    // `type` is the caller's T, named in the error messages.
    virtual Pool& PrepareTemplate(const std::type_info& type, IPoolable* template_, int count,
                                  bool force) = 0;
    virtual void ReleaseInstance(const std::type_info& type, IPoolable* templateInstance) = 0;
    virtual IPoolable& GetClone(const std::type_info& type, IPoolable* template_,
                                platform::Vector3 position, const platform::Quaternion& rotation,
                                platform::Transform* parent, bool inWorldSpace) = 0;
};

}  // namespace framework
