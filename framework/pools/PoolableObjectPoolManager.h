#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>

#include "framework/assets/IFactorySceneObjects.h"
#include "framework/pools/IObjectPoolManager.h"
#include "framework/pools/ObjectPoolProfilerProvider.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Transform.h"

namespace framework {

// What the key and the type manager share: pools of IPoolable clones filed
// under a key of the template, a plain root and a UI root under the pool root.
template <typename TKey>
class PoolableObjectPoolManager : public IObjectPoolManager {
public:
    using PoolMap = std::unordered_map<TKey, std::unique_ptr<Pool>>;

protected:
    PoolableObjectPoolManager(std::shared_ptr<IFactorySceneObjects> objectFactorySceneObjects,
                              platform::Transform* poolRoot, int capacity);

    Pool& PrepareTemplate(const std::type_info& type, IPoolable* template_, int count,
                          bool force) final;
    void ReleaseInstance(const std::type_info& type, IPoolable* templateInstance) final;
    IPoolable& GetClone(const std::type_info& type, IPoolable* template_,
                        platform::Vector3 position, const platform::Quaternion& rotation,
                        platform::Transform* parent, bool inWorldSpace) final;

    // The find-or-create step: the template's pool.
    virtual Pool& Warn(const std::type_info& type, IPoolable* template_,
                       int expectedCountNewElements) = 0;
    // Where a new pool of the template parks its clones.
    virtual platform::Transform* GetPoolRoot(IPoolable& template_);

    // The key a template's pool is filed under; none when it has none.
    virtual std::optional<TKey> PoolKeyOf(const IPoolable& template_) const = 0;
    // The end of the unknown-template release message.
    virtual std::string ReleasedTemplateName(const IPoolable& templateInstance) const = 0;
    // When set, a clone is parked once before it is first handed out.
    virtual bool ParkBeforeFirstUse() const { return false; }

    platform::Transform& CreateObjectPoolRoot(platform::Transform* poolRoot);
    platform::Transform& CreateAndSetupUIObjectPoolRoot(platform::Transform* poolRoot);

    // For the variants with one root per Key text: on first sight of a key, a
    // new root under the plain or the UI root, named in the editor
    // "[<roots before it>] <editorName>"; then the root registered for the template's key.
    using RootRegistry = std::unordered_map<std::string, platform::Handle<platform::Transform>>;
    void RegisterSeparateRoot(RootRegistry& registry, const IPoolable& template_,
                              std::string_view editorName);
    platform::Transform* RegisteredRoot(const RootRegistry& registry, IPoolable& template_);

    // The argument checks of the find-or-create step, before any change.
    // Absent also when its object has been destroyed.
    static void ThrowIfAbsent(const std::type_info& type, const IPoolable* value,
                              std::string_view operation, const char* paramName = "template");
    static void ThrowIfKeyAbsent(const IPoolable& template_);
    static platform::Component& AsComponent(const IPoolable& poolable);

    // Files a new pool under `key` unless one is there already.
    Pool& FindOrCreate(const TKey& key, IPoolable& template_, int expectedCountNewElements,
                       bool notifyWhenFiled);
    void Notify();

    PoolMap _pool;
    platform::Handle<platform::Transform> _root;
    platform::Handle<platform::Transform> _rootUi;
    std::unique_ptr<ObjectPoolProfilerProvider> _poolProfiler;
    std::shared_ptr<IFactorySceneObjects> _factorySceneObjects;
    int DefaultCapacity;
};

extern template class PoolableObjectPoolManager<std::string>;
extern template class PoolableObjectPoolManager<std::type_index>;

}  // namespace framework
