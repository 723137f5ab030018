#pragma once

#include <map>
#include <memory>
#include <typeinfo>

#include "framework/assets/IFactorySceneObjects.h"
#include "framework/pools/IComponentObjectPoolManager.h"
#include "framework/pools/ObjectPoolProfilerProvider.h"
#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

namespace framework {

// Files each template's pool under the template's scene object; every pool
// parks under the given pool root itself.
class ObjectPoolComponentManager : public IComponentObjectPoolManager {
public:
    // A scene object by identity; it never matches another object, even after
    // the first one is gone.
    using ObjectKey = std::weak_ptr<const platform::SceneObject>;
    using PoolMap = std::map<ObjectKey, std::unique_ptr<Pool>, std::owner_less<ObjectKey>>;

    ObjectPoolComponentManager(std::shared_ptr<IFactorySceneObjects> objectFactorySceneObjects,
                               platform::Transform* poolRoot, int capacity);

protected:
    Pool& PrepareTemplate(const std::type_info& type, platform::Component* template_, int count,
                          bool force) final;
    void ReleaseInstance(const std::type_info& type, platform::Component* templateInstance) final;
    platform::Component* GetClone(const std::type_info& type, platform::Component* template_,
                                  platform::Vector3 position, const platform::Quaternion& rotation,
                                  platform::Transform* parent, bool inWorldSpace) final;

    // The find-or-create step: the template's pool.
    virtual Pool& Warn(const std::type_info& type, platform::Component* template_,
                       int expectedCountNewElements);
    // Where a new pool of the template parks its clones.
    virtual platform::Transform* GetPoolRoot(platform::Component& template_);

    static ObjectKey KeyOf(const platform::Component& template_);
    void Notify();

    std::shared_ptr<IFactorySceneObjects> _factorySceneObjects;
    PoolMap _pool;
    platform::Handle<platform::Transform> _root;
    std::unique_ptr<ObjectPoolProfilerProvider> _poolProfiler;
    int DefaultCapacity;

private:
    // Each clone this manager made, with the template object whose pool it
    // belongs to: a clone is a new object, so it cannot be filed by its own.
    using CloneKey = std::weak_ptr<const platform::Component>;
    using CloneRecord = std::map<CloneKey, ObjectKey, std::owner_less<>>;
    std::shared_ptr<CloneRecord> _clonePools = std::make_shared<CloneRecord>();
};

}  // namespace framework
