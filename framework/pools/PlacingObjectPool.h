#pragma once

#include <string>
#include <utility>

#include "framework/pools/ObjectPool.h"
#include "platform/core/Exception.h"
#include "platform/core/TypeName.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Transform.h"

namespace framework {

// What the pools of scene instances share: the placing Get overloads over one full
// form, and parking under the pool's root on Release. How an instance is placed,
// switched on and parked is the pool kind's own.
template <typename T, typename TInterface>
class PlacingObjectPool : public ObjectPool<T>, public virtual TInterface {
public:
    using Instance = PoolInstance<T>;
    using CreateFunction = typename IObjectPool<T>::CreateFunction;

    Instance Get() override {
        return Get(platform::Vector3::Zero(), platform::Quaternion::Identity(), nullptr, true);
    }

    Instance Get(platform::Vector3 position, const platform::Quaternion& rotation) final {
        return Get(position, rotation, nullptr, true);
    }

    Instance Get(platform::Transform* parent, bool inWorldSpace) final {
        return Get(platform::Vector3::Zero(), platform::Quaternion::Identity(), parent, inWorldSpace);
    }

    Instance Get(platform::Vector3 position, const platform::Quaternion& rotation, platform::Transform* parent,
                 bool inWorldSpace) final {
        Instance instance = this->Take();
        if (!instance) throw platform::NullReferenceException();
        Use(*instance, position, rotation, parent, inWorldSpace);
        return instance;
    }

    void Release(Instance instance) override {
        if (IsAbsent(instance))
            throw platform::InvalidOperationException("The element \"" + platform::TypeName<T>() + "\" is null!");
        ObjectPool<T>::Release(instance);
        Park(*instance, _root.Get());
    }

protected:
    PlacingObjectPool(int capacity, platform::Transform* root, CreateFunction createInstance)
        : ObjectPool<T>(capacity, std::move(createInstance)), _root(root) {}

    // Places the instance taken from the pool and switches it on.
    virtual void Use(T& instance, platform::Vector3 position, const platform::Quaternion& rotation,
                     platform::Transform* parent, bool inWorldSpace) = 0;
    // Switches the released instance off under `root`.
    virtual void Park(T& instance, platform::Transform* root) = 0;
    virtual bool IsAbsent(const Instance& instance) const { return !instance; }

private:
    // Where idle instances are parked.
    platform::Handle<platform::Transform> _root;
};

}  // namespace framework
