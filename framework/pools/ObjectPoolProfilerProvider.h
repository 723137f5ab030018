#pragma once

#include <any>

#include "framework/pools/ObjectPoolProfiler.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Transform.h"

namespace framework {

// Puts an ObjectPoolProfiler on a manager's pool root and keeps it informed.
class ObjectPoolProfilerProvider {
public:
    // Takes over a profiler the root already carries.
    explicit ObjectPoolProfilerProvider(platform::Transform* root);

    ObjectPoolProfilerProvider& Initialize(IObjectPoolManager* poolManager, std::any poolContainer);
    ObjectPoolProfilerProvider& Initialize(IComponentObjectPoolManager* poolManager,
                                           std::any poolContainer);
    ObjectPoolProfilerProvider& AssignProfilerView(ObjectPoolProfiler* profiler);
    // Tells the profiler that the pools changed; nothing without one.
    void Update();

private:
    template <typename Manager>
    ObjectPoolProfilerProvider& Attach(Manager* poolManager, std::any poolContainer);

    platform::Handle<platform::Transform> _root;
    platform::Handle<ObjectPoolProfiler> _profiler;
};

}  // namespace framework
