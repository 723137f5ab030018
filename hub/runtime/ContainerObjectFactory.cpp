#include "hub/runtime/ContainerObjectFactory.h"

#include <utility>

#include "framework/assets/StandardObjectsFactory.h"
#include "platform/core/Exception.h"
#include "platform/core/TypeName.h"
#include "platform/di/InjectContext.h"

namespace hub {

using framework::ComponentType;
using framework::ComponentTypes;
using framework::ObjectPlacement;
using framework::StandardObjectsFactory;
using platform::Component;
using platform::Quaternion;
using platform::SceneObject;
using platform::Transform;
using platform::Vector3;

namespace {

std::string DefaultName() { return std::string(ContainerObjectFactory::NewSceneObjectName); }

SceneObject& Empty(std::string name, Vector3 position, const Quaternion& rotation, Transform* parent,
                   const ComponentTypes& components) {
    return StandardObjectsFactory::InternalInstantiateBase(std::move(name), position, rotation,
                                                           parent, components);
}

// The top of `object`'s tree below `holder`.
SceneObject& RootBelow(SceneObject& object, const SceneObject& holder) {
    SceneObject* root = &object;
    while (root->Parent() != &holder) root = root->Parent();
    return *root;
}

void Place(SceneObject& root, const ObjectPlacement& placement) {
    root.GetTransform().SetParent(placement.parent, false);
    if (placement.pose)
        root.GetTransform().SetPositionAndRotation(placement.position, placement.rotation);
}

}  // namespace

ContainerObjectFactory::ContainerObjectFactory(std::shared_ptr<platform::DiContainer> container)
    : _container(std::move(container)) {
    if (!_container) throw platform::ArgumentNullException("container");
}

platform::InjectContext ContainerObjectFactory::Context(const platform::InjectArgs* extraArgs) const {
    return platform::InjectContext(*_container, extraArgs ? *extraArgs : platform::InjectArgs());
}

SceneObject& ContainerObjectFactory::InstantiateEmpty() {
    return Empty(DefaultName(), Vector3::Zero(), Quaternion::Identity(), nullptr, {});
}

SceneObject& ContainerObjectFactory::InstantiateEmpty(Transform* parent) {
    return Empty(DefaultName(), Vector3::Zero(), Quaternion::Identity(), parent, {});
}

SceneObject& ContainerObjectFactory::InstantiateEmpty(Vector3 position, const Quaternion& rotation,
                                                      Transform* parent) {
    return Empty(DefaultName(), position, rotation, parent, {});
}

SceneObject& ContainerObjectFactory::InstantiateEmpty(const ComponentTypes& components) {
    return Empty(DefaultName(), Vector3::Zero(), Quaternion::Identity(), nullptr, components);
}

SceneObject& ContainerObjectFactory::InstantiateEmpty(Transform* parent,
                                                      const ComponentTypes& components) {
    return Empty(DefaultName(), Vector3::Zero(), Quaternion::Identity(), parent, components);
}

SceneObject& ContainerObjectFactory::InstantiateEmpty(Vector3 position, const Quaternion& rotation,
                                                      Transform* parent,
                                                      const ComponentTypes& components) {
    return Empty(DefaultName(), position, rotation, parent, components);
}

SceneObject& ContainerObjectFactory::InstantiateEmpty(std::string name) {
    return Empty(std::move(name), Vector3::Zero(), Quaternion::Identity(), nullptr, {});
}

SceneObject& ContainerObjectFactory::InstantiateEmpty(std::string name, Transform* parent) {
    return Empty(std::move(name), Vector3::Zero(), Quaternion::Identity(), parent, {});
}

SceneObject& ContainerObjectFactory::InstantiateEmpty(std::string name, Vector3 position,
                                                      const Quaternion& rotation,
                                                      Transform* parent) {
    return Empty(std::move(name), position, rotation, parent, {});
}

SceneObject& ContainerObjectFactory::InstantiateEmpty(std::string name,
                                                      const ComponentTypes& components) {
    return Empty(std::move(name), Vector3::Zero(), Quaternion::Identity(), nullptr, components);
}

SceneObject& ContainerObjectFactory::InstantiateEmpty(std::string name, Transform* parent,
                                                      const ComponentTypes& components) {
    return Empty(std::move(name), Vector3::Zero(), Quaternion::Identity(), parent, components);
}

SceneObject& ContainerObjectFactory::InstantiateEmpty(std::string name, Vector3 position,
                                                      const Quaternion& rotation, Transform* parent,
                                                      const ComponentTypes& components) {
    return Empty(std::move(name), position, rotation, parent, components);
}

// Copies are made inside an inactive holder, so that their components are
// injected before any of them wakes.
SceneObject& ContainerObjectFactory::CopyTemplate(const SceneObject& original,
                                                  const ObjectPlacement& placement) {
    const auto holder = SceneObject::CreateDetached("Injecting");
    SceneObject& copy = SceneObject::Instantiate(original, &holder->GetTransform());
    Context(nullptr).InjectTree(copy);
    Place(copy, placement);
    return copy;
}

SceneObject& ContainerObjectFactory::InstantiateTemplate(const SceneObject& original) {
    return CopyTemplate(original, {});
}

SceneObject& ContainerObjectFactory::InstantiateTemplate(const SceneObject& original,
                                                         Transform* parent) {
    return CopyTemplate(original, ObjectPlacement::Under(parent));
}

SceneObject& ContainerObjectFactory::InstantiateTemplate(const SceneObject& original,
                                                         Vector3 position,
                                                         const Quaternion& rotation,
                                                         Transform* parent) {
    return CopyTemplate(original, ObjectPlacement::At(position, rotation, parent));
}

Component& ContainerObjectFactory::InstantiateComponent(const Component& original,
                                                       const ObjectPlacement& placement,
                                                       const platform::InjectArgs* extraArgs) {
    const auto holder = SceneObject::CreateDetached("Injecting");
    Component& copy = SceneObject::Instantiate<Component>(original, &holder->GetTransform());
    SceneObject& root = RootBelow(copy.Object(), *holder);
    Context(extraArgs).InjectTree(root);
    Place(root, placement);
    return copy;
}

Component& ContainerObjectFactory::InstantiateWithNewComponent(
    const ComponentType& type, std::optional<std::string> name, Transform* parent,
    const platform::InjectArgs* extraArgs) {
    const auto holder = SceneObject::CreateDetached("Injecting");
    SceneObject& object = SceneObject::Create(name ? std::move(*name) : type.Name(),
                                              &holder->GetTransform());
    Component& component = type.Add(object, Context(extraArgs));
    object.GetTransform().SetParent(parent, true);
    return component;
}

Component& ContainerObjectFactory::AddComponentOfType(SceneObject& sceneObject,
                                                     const ComponentType& type,
                                                     const platform::InjectArgs* extraArgs) {
    return type.Add(sceneObject, Context(extraArgs));
}

}  // namespace hub
