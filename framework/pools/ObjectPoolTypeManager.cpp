#include "framework/pools/ObjectPoolTypeManager.h"

#include <utility>

#include "framework/pools/PoolManagerChecks.h"
#include "platform/core/TypeName.h"

namespace framework {

ObjectPoolTypeManager::ObjectPoolTypeManager(
    std::shared_ptr<IFactorySceneObjects> objectFactorySceneObjects, platform::Transform* poolRoot,
    int capacity)
    : PoolableObjectPoolManager(std::move(objectFactorySceneObjects), poolRoot, capacity) {}

ObjectPoolTypeManager::Pool& ObjectPoolTypeManager::Warn(const std::type_info& type,
                                                         IPoolable* template_,
                                                         int expectedCountNewElements) {
    ThrowIfAbsent(type, template_, "Prepare");
    PoolManagerChecks::ThrowIfNegative(type, expectedCountNewElements);
    return FindOrCreate(*PoolKeyOf(*template_), *template_, expectedCountNewElements, true);
}

std::optional<std::type_index> ObjectPoolTypeManager::PoolKeyOf(const IPoolable& template_) const {
    return std::type_index(typeid(template_));
}

std::string ObjectPoolTypeManager::ReleasedTemplateName(const IPoolable& templateInstance) const {
    return platform::TypeNameOf(templateInstance);
}

}  // namespace framework
