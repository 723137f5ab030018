#pragma once

#include <memory>
#include <optional>
#include <string>

#include "framework/pools/PoolableObjectPoolManager.h"

namespace framework {

// Files each template's pool under its Key text; templates sharing a key share
// a pool. A clone is parked once before it is first handed out.
class ObjectPoolKeyManager : public PoolableObjectPoolManager<std::string> {
public:
    ObjectPoolKeyManager(std::shared_ptr<IFactorySceneObjects> objectFactorySceneObjects,
                         platform::Transform* poolRoot, int capacity);

protected:
    Pool& Warn(const std::type_info& type, IPoolable* template_,
               int expectedCountNewElements) override;
    std::optional<std::string> PoolKeyOf(const IPoolable& template_) const override;
    std::string ReleasedTemplateName(const IPoolable& templateInstance) const override;
    bool ParkBeforeFirstUse() const override { return true; }
};

}  // namespace framework
