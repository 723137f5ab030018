#pragma once

#include <type_traits>
#include <utility>

#include "framework/pools/IPoolableObjectPool.h"
#include "framework/pools/ObjectPool.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Transform.h"

namespace framework {

// A pool of IPoolable objects: each places, activates and parks itself through
// its own steps and hears OnUse and OnRelease.
template <typename T>
class PoolableObjectPool : public ObjectPool<T>, public virtual IPoolableObjectPool<T> {
    static_assert(std::is_base_of_v<IPoolable, T>, "a pool of IPoolable objects");

public:
    using Instance = PoolInstance<T>;
    using CreateFunction = typename IObjectPool<T>::CreateFunction;

    PoolableObjectPool(int capacity, platform::Transform* root, CreateFunction createInstance)
        : ObjectPool<T>(capacity, std::move(createInstance)), _root(root) {}

    Instance Get() override {
        return Get(platform::Vector3::Zero(), platform::Quaternion::Identity(), nullptr, true);
    }

    Instance Get(platform::Vector3 position, const platform::Quaternion& rotation) final {
        return Get(position, rotation, nullptr, true);
    }

    Instance Get(platform::Transform* parent, bool inWorldSpace) final {
        return Get(platform::Vector3::Zero(), platform::Quaternion::Identity(), parent,
                   inWorldSpace);
    }

    Instance Get(platform::Vector3 position, const platform::Quaternion& rotation,
                 platform::Transform* parent, bool inWorldSpace) final {
        Instance instance = this->Take();
        if (!instance) throw platform::NullReferenceException();
        if (inWorldSpace) {
            instance->SetPositionAndRotation(position, rotation);
            instance->SetParent(parent);
        } else {
            instance->SetParent(parent);
            instance->SetPositionAndRotation(position, rotation);
        }
        instance->SetActive(true);
        instance->OnUse();
        return instance;
    }

    void Release(Instance instance) override {
        if (!instance)
            throw platform::InvalidOperationException("The element \"" + platform::TypeName<T>() +
                                                      "\" is null!");
        ObjectPool<T>::Release(instance);
        instance->SetActive(false);
        instance->SetParent(_root.Get());
        instance->OnRelease();
    }

private:
    // Where idle instances are parked.
    platform::Handle<platform::Transform> _root;
};

}  // namespace framework
