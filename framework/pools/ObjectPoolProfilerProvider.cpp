#include "framework/pools/ObjectPoolProfilerProvider.h"

#include <utility>

#include "framework/log/Log.h"
#include "platform/scene/SceneObject.h"

namespace framework {

ObjectPoolProfilerProvider::ObjectPoolProfilerProvider(platform::Transform* root) : _root(root) {
    if (root) _profiler = root->GetComponent<ObjectPoolProfiler>();
}

ObjectPoolProfilerProvider& ObjectPoolProfilerProvider::Initialize(IObjectPoolManager* poolManager,
                                                                   std::any poolContainer) {
    return Attach(poolManager, std::move(poolContainer));
}

ObjectPoolProfilerProvider& ObjectPoolProfilerProvider::Initialize(
    IComponentObjectPoolManager* poolManager, std::any poolContainer) {
    return Attach(poolManager, std::move(poolContainer));
}

template <typename Manager>
ObjectPoolProfilerProvider& ObjectPoolProfilerProvider::Attach(Manager* poolManager,
                                                               std::any poolContainer) {
    platform::Transform* root = _root.Get();
    if (!root) {
        Log::Warning("Cannot add profiler without root object");
        return *this;
    }
    if (!_profiler) _profiler = root->Object().AddComponent<ObjectPoolProfiler>();
    _profiler->AssignPool(poolManager, std::move(poolContainer));
    return *this;
}

ObjectPoolProfilerProvider& ObjectPoolProfilerProvider::AssignProfilerView(
    ObjectPoolProfiler* profiler) {
    _profiler = profiler;
    return *this;
}

void ObjectPoolProfilerProvider::Update() {
    if (auto* profiler = _profiler.Get()) profiler->UpdateProfiler();
}

}  // namespace framework
