#pragma once

#include <map>
#include <memory>

#include "framework/pools/ObjectPoolComponentManager.h"

namespace framework {

// The component manager with a registry of roots per template object; every
// template gets the manager's one root, whose editor name shows the last one registered.
class ObjectPoolComponentSeparateManager : public ObjectPoolComponentManager {
public:
    ObjectPoolComponentSeparateManager(
        std::shared_ptr<IFactorySceneObjects> objectFactorySceneObjects,
        platform::Transform* poolRoot, int capacity);

protected:
    Pool& Warn(const std::type_info& type, platform::Component* template_,
               int expectedCountNewElements) override;
    platform::Transform* GetPoolRoot(platform::Component& template_) override;

private:
    // The root registered for each template object (the pools stay in the manager's own map).
    std::map<ObjectKey, platform::Handle<platform::Transform>, std::owner_less<ObjectKey>> _pool;
};

}  // namespace framework
