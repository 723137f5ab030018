#pragma once

#include <memory>

#include "framework/pools/ObjectPoolTypeManager.h"

namespace framework {

// The type manager with a root object of its own for each Key text (not each
// class): a class's pool parks under the root of the first key it was prepared with.
class ObjectPoolTypeEditorSeparateManager : public ObjectPoolTypeManager {
public:
    ObjectPoolTypeEditorSeparateManager(
        std::shared_ptr<IFactorySceneObjects> objectFactorySceneObjects,
        platform::Transform* poolRoot, int capacity);

protected:
    Pool& Warn(const std::type_info& type, IPoolable* template_,
               int expectedCountNewElements) override;
    platform::Transform* GetPoolRoot(IPoolable& template_) override;

private:
    // One root per key text (the pools stay in the manager's own map).
    RootRegistry _pool;
};

}  // namespace framework
