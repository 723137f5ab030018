#include "framework/pools/PoolableObjectPoolManager.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "framework/log/GameData.h"
#include "framework/log/Log.h"
#include "framework/pools/PoolManagerChecks.h"
#include "framework/pools/PoolableObjectPool.h"
#include "platform/engine/Application.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneObject.h"

namespace framework {

template <typename TKey>
PoolableObjectPoolManager<TKey>::PoolableObjectPoolManager(
    std::shared_ptr<IFactorySceneObjects> objectFactorySceneObjects, platform::Transform* poolRoot,
    int capacity)
    : _factorySceneObjects(std::move(objectFactorySceneObjects)),
      DefaultCapacity(std::max(capacity, 0)) {
    if (!_factorySceneObjects) throw platform::ArgumentNullException("objectFactorySceneObjects");
    _pool.reserve(static_cast<std::size_t>(DefaultCapacity));
    _root = CreateObjectPoolRoot(poolRoot);
    _rootUi = CreateAndSetupUIObjectPoolRoot(poolRoot);
    if (!platform::Application::IsEditor()) return;
    const std::string identifier = GameData::Identifier();
    if (poolRoot) poolRoot->Object().SetName(identifier + ".Pool");
    _root->Object().SetName(identifier + ".Root");
    _rootUi->Object().SetName(identifier + ".RootUI");
    _poolProfiler = std::make_unique<ObjectPoolProfilerProvider>(poolRoot);
    _poolProfiler->Initialize(this, static_cast<const PoolMap*>(&_pool));
}

template <typename TKey>
typename PoolableObjectPoolManager<TKey>::Pool& PoolableObjectPoolManager<TKey>::PrepareTemplate(
    const std::type_info& type, IPoolable* template_, int count, bool force) {
    Pool& pool = Warn(type, template_, count);
    const int missing = force ? count : count - pool.Count();
    for (int i = 0; i < missing; ++i) {
        pool.Release(pool.CreateInstance()());
        Notify();
    }
    Notify();
    return pool;
}

template <typename TKey>
void PoolableObjectPoolManager<TKey>::ReleaseInstance(const std::type_info& type,
                                                      IPoolable* templateInstance) {
    ThrowIfAbsent(type, templateInstance, "Release", "templateInstance");
    const auto key = PoolKeyOf(*templateInstance);
    const auto found = key ? _pool.find(*key) : _pool.end();
    if (found == _pool.end())
        throw platform::ArgumentException(
            "Return unknown template to pool. Use Prepare first. Template=" +
            ReleasedTemplateName(*templateInstance));
    found->second->Release(templateInstance);
    Notify();
}

template <typename TKey>
IPoolable& PoolableObjectPoolManager<TKey>::GetClone(
    const std::type_info& type, IPoolable* template_, platform::Vector3 position,
    const platform::Quaternion& rotation, platform::Transform* parent, bool inWorldSpace) {
    ThrowIfAbsent(type, template_, "Get");
    const auto key = PoolKeyOf(*template_);
    const auto found = key ? _pool.find(*key) : _pool.end();
    if (found == _pool.end())
        throw platform::ArgumentException("An unknown object was requested. Use Prepare first");
    Pool& pool = *found->second;
    if (ParkBeforeFirstUse() && pool.Count() == 0) {
        pool.Release(pool.CreateInstance()());
        Notify();
    }
    IPoolable* clone = pool.Get(position, rotation, parent, inWorldSpace);
    Notify();
    return *clone;
}

template <typename TKey>
platform::Transform* PoolableObjectPoolManager<TKey>::GetPoolRoot(IPoolable& template_) {
    return template_.IsUiElement() ? _rootUi.Get() : _root.Get();
}

template <typename TKey>
platform::Transform& PoolableObjectPoolManager<TKey>::CreateObjectPoolRoot(
    platform::Transform* poolRoot) {
    return _factorySceneObjects->InstantiateEmpty(poolRoot).GetTransform();
}

template <typename TKey>
platform::Transform& PoolableObjectPoolManager<TKey>::CreateAndSetupUIObjectPoolRoot(
    platform::Transform* poolRoot) {
    // Our UI model raycasts every root canvas and draws nothing, so it has no
    // raycaster component and no colour-space switch to add.
    const ComponentTypes components{&ComponentType::Of<platform::RectTransform>(),
                                    &ComponentType::Of<platform::Canvas>(),
                                    &ComponentType::Of<platform::CanvasScaler>()};
    platform::SceneObject& root = _factorySceneObjects->InstantiateEmpty(poolRoot, components);
    root.GetComponent<platform::Canvas>()->SetRenderMode(platform::RenderMode::ScreenSpaceOverlay);
    return root.GetTransform();
}

template <typename TKey>
void PoolableObjectPoolManager<TKey>::RegisterSeparateRoot(RootRegistry& registry,
                                                           const IPoolable& template_,
                                                           std::string_view editorName) {
    const std::string key = *template_.Key();
    if (registry.contains(key)) return;
    const bool ui = template_.IsUiElement();
    platform::Transform* under = ui ? _rootUi.Get() : _root.Get();
    platform::Transform& root =
        ui ? CreateAndSetupUIObjectPoolRoot(under) : CreateObjectPoolRoot(under);
    if (platform::Application::IsEditor())
        root.Object().SetName(fmt::format("[{0}] {1}", registry.size(), editorName));
    registry.emplace(key, root);
}

template <typename TKey>
platform::Transform* PoolableObjectPoolManager<TKey>::RegisteredRoot(const RootRegistry& registry,
                                                                     IPoolable& template_) {
    const auto key = template_.Key();
    const auto found = key ? registry.find(*key) : registry.end();
    return found == registry.end() ? PoolableObjectPoolManager::GetPoolRoot(template_)
                                   : found->second.Get();
}

template <typename TKey>
void PoolableObjectPoolManager<TKey>::ThrowIfAbsent(const std::type_info& type,
                                                    const IPoolable* value,
                                                    std::string_view operation,
                                                    const char* paramName) {
    PoolManagerChecks::ThrowIfAbsent(type, value ? &AsComponent(*value) : nullptr, operation,
                                     paramName);
}

template <typename TKey>
void PoolableObjectPoolManager<TKey>::ThrowIfKeyAbsent(const IPoolable& template_) {
    if (template_.Key()) return;
    throw platform::ArgumentNullException(
        "Key",
        "Added Null or Empty key to Pool. Template name \"" + AsComponent(template_).Name() + "\"");
}

template <typename TKey>
platform::Component& PoolableObjectPoolManager<TKey>::AsComponent(const IPoolable& poolable) {
    return dynamic_cast<platform::Component&>(const_cast<IPoolable&>(poolable));
}

template <typename TKey>
typename PoolableObjectPoolManager<TKey>::Pool& PoolableObjectPoolManager<TKey>::FindOrCreate(
    const TKey& key, IPoolable& template_, int expectedCountNewElements, bool notifyWhenFiled) {
    if (const auto found = _pool.find(key); found != _pool.end()) return *found->second;
    if (static_cast<int>(_pool.size()) > DefaultCapacity) {
        Log::Warning("Pool capacity exceeded. Use an increased size of the original container");
        DefaultCapacity = static_cast<int>(_pool.size());
    }
    platform::Transform* root = GetPoolRoot(template_);
    auto pool = std::make_unique<PoolableObjectPool<IPoolable>>(
        expectedCountNewElements, root,
        [factory = _factorySceneObjects,
         source = platform::Handle<platform::Component>(AsComponent(template_)),
         parkRoot = platform::Handle<platform::Transform>(root)]() -> IPoolable* {
            return dynamic_cast<IPoolable*>(
                &factory->Instantiate(PoolManagerChecks::LiveTemplate(source), parkRoot.Get()));
        });
    Pool& result = *pool;
    _pool.emplace(key, std::move(pool));
    if (notifyWhenFiled) Notify();
    return result;
}

template <typename TKey>
void PoolableObjectPoolManager<TKey>::Notify() {
    if (_poolProfiler) _poolProfiler->Update();
}

template class PoolableObjectPoolManager<std::string>;
template class PoolableObjectPoolManager<std::type_index>;

}  // namespace framework
