#include "framework/pools/ObjectPoolKeyManager.h"

#include <utility>

#include "framework/pools/PoolManagerChecks.h"

namespace framework {

ObjectPoolKeyManager::ObjectPoolKeyManager(
    std::shared_ptr<IFactorySceneObjects> objectFactorySceneObjects, platform::Transform* poolRoot,
    int capacity)
    : PoolableObjectPoolManager(std::move(objectFactorySceneObjects), poolRoot, capacity) {}

ObjectPoolKeyManager::Pool& ObjectPoolKeyManager::Warn(const std::type_info& type,
                                                       IPoolable* template_,
                                                       int expectedCountNewElements) {
    ThrowIfAbsent(type, template_, "Prepare");
    ThrowIfKeyAbsent(*template_);
    PoolManagerChecks::ThrowIfNegative(type, expectedCountNewElements);
    return FindOrCreate(*template_->Key(), *template_, expectedCountNewElements, false);
}

std::optional<std::string> ObjectPoolKeyManager::PoolKeyOf(const IPoolable& template_) const {
    return template_.Key();
}

std::string ObjectPoolKeyManager::ReleasedTemplateName(const IPoolable& templateInstance) const {
    return templateInstance.Key().value_or(std::string());
}

}  // namespace framework
