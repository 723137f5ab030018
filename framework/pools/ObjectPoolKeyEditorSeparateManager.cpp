#include "framework/pools/ObjectPoolKeyEditorSeparateManager.h"

#include <utility>

#include "framework/pools/PoolManagerChecks.h"

namespace framework {

ObjectPoolKeyEditorSeparateManager::ObjectPoolKeyEditorSeparateManager(
    std::shared_ptr<IFactorySceneObjects> objectFactorySceneObjects, platform::Transform* poolRoot,
    int capacity)
    : ObjectPoolKeyManager(std::move(objectFactorySceneObjects), poolRoot, capacity) {
    _pool.reserve(static_cast<std::size_t>(DefaultCapacity));
}

ObjectPoolKeyEditorSeparateManager::Pool& ObjectPoolKeyEditorSeparateManager::Warn(
    const std::type_info& type, IPoolable* template_, int expectedCountNewElements) {
    ThrowIfAbsent(type, template_, "Prepare");
    ThrowIfKeyAbsent(*template_);
    // Refused before a root is made, so a refused call changes nothing.
    PoolManagerChecks::ThrowIfNegative(type, expectedCountNewElements);
    RegisterSeparateRoot(_pool, *template_, *template_->Key());
    return ObjectPoolKeyManager::Warn(type, template_, expectedCountNewElements);
}

platform::Transform* ObjectPoolKeyEditorSeparateManager::GetPoolRoot(IPoolable& template_) {
    return RegisteredRoot(_pool, template_);
}

}  // namespace framework
