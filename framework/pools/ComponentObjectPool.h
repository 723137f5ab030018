#pragma once

#include <type_traits>
#include <utility>

#include "framework/pools/IComponentObjectPool.h"
#include "framework/pools/ObjectPool.h"
#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

namespace framework {

// A pool of plain components: the pool places, parents and switches their
// objects on and off itself and calls no hook.
template <typename T>
class ComponentObjectPool : public ObjectPool<T>, public virtual IComponentObjectPool<T> {
    static_assert(std::is_base_of_v<platform::Component, T>, "a pool of components");

public:
    using Instance = PoolInstance<T>;
    using CreateFunction = typename IObjectPool<T>::CreateFunction;

    ComponentObjectPool(int capacity, platform::Transform* root, CreateFunction createInstance)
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
        platform::Transform& transform = instance->GetTransform();
        if (inWorldSpace) {
            transform.SetPositionAndRotation(position, rotation);
            transform.SetParent(parent, true);
        } else {
            transform.SetParent(parent, true);
            transform.SetLocalPositionAndRotation(position, rotation);
        }
        instance->Object().SetActive(true);
        return instance;
    }

    // A component whose object was destroyed counts as absent.
    void Release(Instance instance) override {
        if (!instance || !instance->IsAlive())
            throw platform::InvalidOperationException("The element \"" + platform::TypeName<T>() +
                                                      "\" is null!");
        ObjectPool<T>::Release(instance);
        instance->Object().SetActive(false);
        instance->GetTransform().SetParent(_root.Get(), true);
    }

private:
    // Where idle instances are parked.
    platform::Handle<platform::Transform> _root;
};

}  // namespace framework
