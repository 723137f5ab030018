#pragma once

#include <type_traits>
#include <utility>

#include "framework/pools/IComponentObjectPool.h"
#include "framework/pools/PlacingObjectPool.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

namespace framework {

// A pool of plain components: the pool places, parents and switches their
// objects on and off itself and calls no hook.
template <typename T>
class ComponentObjectPool : public PlacingObjectPool<T, IComponentObjectPool<T>> {
    static_assert(std::is_base_of_v<platform::Component, T>, "a pool of components");
    using Base = PlacingObjectPool<T, IComponentObjectPool<T>>;

public:
    using Instance = PoolInstance<T>;
    using CreateFunction = typename IObjectPool<T>::CreateFunction;

    ComponentObjectPool(int capacity, platform::Transform* root, CreateFunction createInstance)
        : Base(capacity, root, std::move(createInstance)) {}

private:
    void Use(T& instance, platform::Vector3 position, const platform::Quaternion& rotation,
             platform::Transform* parent, bool inWorldSpace) override {
        platform::Transform& transform = instance.GetTransform();
        if (inWorldSpace) {
            transform.SetPositionAndRotation(position, rotation);
            transform.SetParent(parent, true);
        } else {
            transform.SetParent(parent, true);
            transform.SetLocalPositionAndRotation(position, rotation);
        }
        instance.Object().SetActive(true);
    }

    void Park(T& instance, platform::Transform* root) override {
        instance.Object().SetActive(false);
        instance.GetTransform().SetParent(root, true);
    }

    // A component whose object was destroyed counts as absent.
    bool IsAbsent(const Instance& instance) const override { return !instance || !instance->IsAlive(); }
};

}  // namespace framework
