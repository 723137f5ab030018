#pragma once

#include <memory>
#include <optional>
#include <string>
#include <typeindex>

#include "framework/pools/PoolableObjectPoolManager.h"

namespace framework {

// Files each template's pool under its runtime class.
class ObjectPoolTypeManager : public PoolableObjectPoolManager<std::type_index> {
public:
    ObjectPoolTypeManager(std::shared_ptr<IFactorySceneObjects> objectFactorySceneObjects,
                          platform::Transform* poolRoot, int capacity);

protected:
    Pool& Warn(const std::type_info& type, IPoolable* template_,
               int expectedCountNewElements) override;
    std::optional<std::type_index> PoolKeyOf(const IPoolable& template_) const override;
    std::string ReleasedTemplateName(const IPoolable& templateInstance) const override;
};

}  // namespace framework
