#include "framework/pools/ObjectPoolProfiler.h"

#include <utility>

namespace framework {

void ObjectPoolProfiler::AssignPool(IObjectPoolManager* poolManager, std::any poolContainer) {
    Assign(poolManager, std::move(poolContainer));
}

void ObjectPoolProfiler::AssignPool(IComponentObjectPoolManager* poolManager,
                                    std::any poolContainer) {
    Assign(poolManager, std::move(poolContainer));
}

void ObjectPoolProfiler::UpdateProfiler() { OnPoolStructureUpdate.Raise(); }

void ObjectPoolProfiler::Assign(std::any poolManager, std::any poolContainer) {
    poolManager_ = std::move(poolManager);
    poolContainer_ = std::move(poolContainer);
    OnPoolUpdate.Raise(*this);
}

}  // namespace framework
