#pragma once

#include <any>

#include "platform/core/Event.h"
#include "platform/scene/Component.h"

namespace framework {

class IObjectPoolManager;
class IComponentObjectPoolManager;

// Exposes a manager and its pool map to the editor's inspection view.
class ObjectPoolProfiler : public platform::Component {
public:
    // The manager's pool map (a pointer to it).
    const std::any& PoolContainer() const { return poolContainer_; }
    // The manager (a pointer to its contract).
    const std::any& PoolManager() const { return poolManager_; }

    platform::Event<ObjectPoolProfiler&> OnPoolUpdate;
    platform::Event<> OnPoolStructureUpdate;

    void AssignPool(IObjectPoolManager* poolManager, std::any poolContainer);
    void AssignPool(IComponentObjectPoolManager* poolManager, std::any poolContainer);
    void UpdateProfiler();

private:
    void Assign(std::any poolManager, std::any poolContainer);

    std::any poolContainer_;
    std::any poolManager_;
};

}  // namespace framework
