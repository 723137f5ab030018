#include "framework/pools/ObjectPoolInstaller.h"

#include <utility>

#include "framework/pools/ObjectPoolComponentManager.h"
#include "framework/pools/ObjectPoolComponentSeparateManager.h"
#include "framework/pools/ObjectPoolKeyEditorSeparateManager.h"
#include "framework/pools/ObjectPoolKeyManager.h"
#include "framework/pools/ObjectPoolTypeEditorSeparateManager.h"
#include "framework/pools/ObjectPoolTypeManager.h"
#include "platform/engine/Application.h"
#include "platform/scene/SceneObject.h"

namespace framework {

namespace {

platform::Transform& PoolRoot(platform::Transform* parent) {
    if (parent && parent->IsAlive()) return *parent;
    return platform::SceneObject::Create().GetTransform();
}

template <typename Manager, typename Contract>
std::shared_ptr<Contract> Make(ObjectPoolInstaller::Factory factory, platform::Transform* parent,
                               int poolCapacity) {
    return std::make_shared<Manager>(std::move(factory), &PoolRoot(parent), poolCapacity);
}

}  // namespace

std::shared_ptr<IObjectPoolManager> ObjectPoolInstaller::Key(Factory factory,
                                                             platform::Transform* parent,
                                                             int poolCapacity) {
    return Make<ObjectPoolKeyManager, IObjectPoolManager>(std::move(factory), parent, poolCapacity);
}

std::shared_ptr<IObjectPoolManager> ObjectPoolInstaller::KeyAutoEditor(Factory factory,
                                                                       platform::Transform* parent,
                                                                       int poolCapacity) {
    if (!platform::Application::IsEditor()) return Key(std::move(factory), parent, poolCapacity);
    return Make<ObjectPoolKeyEditorSeparateManager, IObjectPoolManager>(std::move(factory), parent,
                                                                        poolCapacity);
}

std::shared_ptr<IObjectPoolManager> ObjectPoolInstaller::Type(Factory factory,
                                                              platform::Transform* parent,
                                                              int poolCapacity) {
    return Make<ObjectPoolTypeManager, IObjectPoolManager>(std::move(factory), parent,
                                                           poolCapacity);
}

std::shared_ptr<IObjectPoolManager> ObjectPoolInstaller::TypeAutoEditor(Factory factory,
                                                                        platform::Transform* parent,
                                                                        int poolCapacity) {
    if (!platform::Application::IsEditor()) return Type(std::move(factory), parent, poolCapacity);
    return Make<ObjectPoolTypeEditorSeparateManager, IObjectPoolManager>(std::move(factory), parent,
                                                                         poolCapacity);
}

std::shared_ptr<IComponentObjectPoolManager> ObjectPoolInstaller::Component(
    Factory factory, platform::Transform* parent, int poolCapacity) {
    return Make<ObjectPoolComponentManager, IComponentObjectPoolManager>(std::move(factory), parent,
                                                                         poolCapacity);
}

std::shared_ptr<IComponentObjectPoolManager> ObjectPoolInstaller::ComponentAutoEditor(
    Factory factory, platform::Transform* parent, int poolCapacity) {
    if (!platform::Application::IsEditor())
        return Component(std::move(factory), parent, poolCapacity);
    return Make<ObjectPoolComponentSeparateManager, IComponentObjectPoolManager>(
        std::move(factory), parent, poolCapacity);
}

}  // namespace framework
