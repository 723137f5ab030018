#include "framework/pools/ObjectPoolComponentSeparateManager.h"

#include <fmt/format.h>

#include <utility>

#include "framework/pools/PoolManagerChecks.h"
#include "platform/core/TypeName.h"
#include "platform/engine/Application.h"

namespace framework {

ObjectPoolComponentSeparateManager::ObjectPoolComponentSeparateManager(
    std::shared_ptr<IFactorySceneObjects> objectFactorySceneObjects, platform::Transform* poolRoot,
    int capacity)
    : ObjectPoolComponentManager(std::move(objectFactorySceneObjects), poolRoot, capacity) {}

ObjectPoolComponentSeparateManager::Pool& ObjectPoolComponentSeparateManager::Warn(
    const std::type_info& type, platform::Component* template_, int expectedCountNewElements) {
    PoolManagerChecks::ThrowIfAbsent(type, template_, "Prepare");
    // Refused before anything is registered, so a refused call changes nothing.
    PoolManagerChecks::ThrowIfNegative(type, expectedCountNewElements);
    const ObjectKey key = KeyOf(*template_);
    if (!_pool.contains(key)) {
        platform::Transform* root = _root.Get();
        if (root && platform::Application::IsEditor())
            root->Object().SetName(
                fmt::format("[{0}] {1}", _pool.size(), platform::TypeNameOf(*template_)));
        _pool.emplace(key, root);
    }
    return ObjectPoolComponentManager::Warn(type, template_, expectedCountNewElements);
}

platform::Transform* ObjectPoolComponentSeparateManager::GetPoolRoot(
    platform::Component& template_) {
    const auto found = _pool.find(KeyOf(template_));
    return found == _pool.end() ? _root.Get() : found->second.Get();
}

}  // namespace framework
