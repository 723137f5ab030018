#pragma once

#include <memory>

#include "framework/pools/ObjectPoolKeyManager.h"

namespace framework {

// The key manager with a root object of its own for each key, so each pool
// parks its clones apart.
class ObjectPoolKeyEditorSeparateManager : public ObjectPoolKeyManager {
public:
    ObjectPoolKeyEditorSeparateManager(
        std::shared_ptr<IFactorySceneObjects> objectFactorySceneObjects,
        platform::Transform* poolRoot, int capacity);

protected:
    Pool& Warn(const std::type_info& type, IPoolable* template_,
               int expectedCountNewElements) override;
    platform::Transform* GetPoolRoot(IPoolable& template_) override;

private:
    // One root per key (the pools stay in the manager's own map).
    RootRegistry _pool;
};

}  // namespace framework
