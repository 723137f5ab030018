#pragma once

#include <type_traits>
#include <utility>

#include "framework/pools/IPoolableObjectPool.h"
#include "framework/pools/PlacingObjectPool.h"
#include "platform/scene/Transform.h"

namespace framework {

// A pool of IPoolable objects: each places, activates and parks itself through
// its own steps and hears OnUse and OnRelease.
template <typename T>
class PoolableObjectPool : public PlacingObjectPool<T, IPoolableObjectPool<T>> {
    static_assert(std::is_base_of_v<IPoolable, T>, "a pool of IPoolable objects");
    using Base = PlacingObjectPool<T, IPoolableObjectPool<T>>;

public:
    using Instance = PoolInstance<T>;
    using CreateFunction = typename IObjectPool<T>::CreateFunction;

    PoolableObjectPool(int capacity, platform::Transform* root, CreateFunction createInstance)
        : Base(capacity, root, std::move(createInstance)) {}

private:
    void Use(T& instance, platform::Vector3 position, const platform::Quaternion& rotation,
             platform::Transform* parent, bool inWorldSpace) override {
        if (inWorldSpace) {
            instance.SetPositionAndRotation(position, rotation);
            instance.SetParent(parent);
        } else {
            instance.SetParent(parent);
            instance.SetPositionAndRotation(position, rotation);
        }
        instance.SetActive(true);
        instance.OnUse();
    }

    void Park(T& instance, platform::Transform* root) override {
        instance.SetActive(false);
        instance.SetParent(root);
        instance.OnRelease();
    }
};

}  // namespace framework
