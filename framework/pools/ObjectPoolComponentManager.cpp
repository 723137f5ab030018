#include "framework/pools/ObjectPoolComponentManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "framework/log/GameData.h"
#include "framework/log/Log.h"
#include "framework/pools/ComponentObjectPool.h"
#include "framework/pools/PoolManagerChecks.h"
#include "platform/core/TypeName.h"
#include "platform/engine/Application.h"

namespace framework {

ObjectPoolComponentManager::ObjectPoolComponentManager(
    std::shared_ptr<IFactorySceneObjects> objectFactorySceneObjects, platform::Transform* poolRoot,
    int capacity)
    : _factorySceneObjects(std::move(objectFactorySceneObjects)),
      _root(poolRoot),
      DefaultCapacity(std::max(capacity, 0)) {
    if (!_factorySceneObjects) throw platform::ArgumentNullException("objectFactorySceneObjects");
    if (!platform::Application::IsEditor()) return;
    if (poolRoot) poolRoot->Object().SetName(GameData::Identifier() + ".Root");
    _poolProfiler = std::make_unique<ObjectPoolProfilerProvider>(poolRoot);
    _poolProfiler->Initialize(this, static_cast<const PoolMap*>(&_pool));
}

ObjectPoolComponentManager::Pool& ObjectPoolComponentManager::PrepareTemplate(
    const std::type_info& type, platform::Component* template_, int count, bool force) {
    Pool& pool = Warn(type, template_, count);
    const int missing = force ? count : count - pool.Count();
    for (int i = 0; i < missing; ++i) {
        pool.Release(pool.CreateInstance()());
        Notify();
    }
    Notify();
    return pool;
}

void ObjectPoolComponentManager::ReleaseInstance(const std::type_info& type,
                                                 platform::Component* templateInstance) {
    PoolManagerChecks::ThrowIfAbsent(type, templateInstance, "Release", "templateInstance");
    const auto record = _clonePools->find(templateInstance->weak_from_this());
    const auto found = record == _clonePools->end() ? _pool.end() : _pool.find(record->second);
    if (found == _pool.end())
        throw platform::ArgumentException(
            fmt::format("Return unknown template to pool. Use {0} first. TemplateType={1}",
                        "Prepare", platform::FullTypeNameOf(*templateInstance)));
    found->second->Release(templateInstance);
    Notify();
}

platform::Component* ObjectPoolComponentManager::GetClone(
    const std::type_info& type, platform::Component* template_, platform::Vector3 position,
    const platform::Quaternion& rotation, platform::Transform* parent, bool inWorldSpace) {
    PoolManagerChecks::ThrowIfAbsent(type, template_, "Get");
    const auto found = _pool.find(KeyOf(*template_));
    if (found == _pool.end())
        throw platform::ArgumentException("An unknown object was requested. Use Prepare first");
    platform::Component* clone = found->second->Get(position, rotation, parent, inWorldSpace);
    Notify();
    return clone;
}

ObjectPoolComponentManager::Pool& ObjectPoolComponentManager::Warn(const std::type_info& type,
                                                                   platform::Component* template_,
                                                                   int expectedCountNewElements) {
    PoolManagerChecks::ThrowIfAbsent(type, template_, "Prepare");
    PoolManagerChecks::ThrowIfNegative(type, expectedCountNewElements);
    const ObjectKey key = KeyOf(*template_);
    if (const auto found = _pool.find(key); found != _pool.end()) return *found->second;
    platform::Transform* root = GetPoolRoot(*template_);
    auto pool = std::make_unique<ComponentObjectPool<platform::Component>>(
        expectedCountNewElements, root,
        [factory = _factorySceneObjects, source = platform::Handle<platform::Component>(template_),
         parkRoot = platform::Handle<platform::Transform>(root), record = _clonePools,
         key]() -> platform::Component* {
            platform::Component& clone =
                factory->Instantiate(PoolManagerChecks::LiveTemplate(source), parkRoot.Get());
            std::erase_if(*record, [](const auto& entry) { return entry.first.expired(); });
            record->emplace(clone.weak_from_this(), key);
            return &clone;
        });
    if (static_cast<int>(_pool.size()) > DefaultCapacity) {
        Log::Warning("Pool capacity exceeded. Use an increased size of the original container");
        DefaultCapacity = static_cast<int>(_pool.size());
    }
    Pool& result = *pool;
    _pool.emplace(key, std::move(pool));
    Notify();
    return result;
}

platform::Transform* ObjectPoolComponentManager::GetPoolRoot(platform::Component&) {
    return _root.Get();
}

ObjectPoolComponentManager::ObjectKey ObjectPoolComponentManager::KeyOf(
    const platform::Component& template_) {
    return template_.Object().weak_from_this();
}

void ObjectPoolComponentManager::Notify() {
    if (_poolProfiler) _poolProfiler->Update();
}

}  // namespace framework
