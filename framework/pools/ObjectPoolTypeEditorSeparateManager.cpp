#include "framework/pools/ObjectPoolTypeEditorSeparateManager.h"

#include <utility>

#include "framework/pools/PoolManagerChecks.h"
#include "platform/core/TypeName.h"

namespace framework {

ObjectPoolTypeEditorSeparateManager::ObjectPoolTypeEditorSeparateManager(
    std::shared_ptr<IFactorySceneObjects> objectFactorySceneObjects, platform::Transform* poolRoot,
    int capacity)
    : ObjectPoolTypeManager(std::move(objectFactorySceneObjects), poolRoot, capacity) {
    _pool.reserve(static_cast<std::size_t>(DefaultCapacity));
}

ObjectPoolTypeEditorSeparateManager::Pool& ObjectPoolTypeEditorSeparateManager::Warn(
    const std::type_info& type, IPoolable* template_, int expectedCountNewElements) {
    ThrowIfAbsent(type, template_, "Prepare");
    ThrowIfKeyAbsent(*template_);
    // Refused before a root is made, so a refused call changes nothing.
    PoolManagerChecks::ThrowIfNegative(type, expectedCountNewElements);
    RegisterSeparateRoot(_pool, *template_, platform::TypeNameOf(*template_));
    return ObjectPoolTypeManager::Warn(type, template_, expectedCountNewElements);
}

platform::Transform* ObjectPoolTypeEditorSeparateManager::GetPoolRoot(IPoolable& template_) {
    return RegisteredRoot(_pool, template_);
}

}  // namespace framework
