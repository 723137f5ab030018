#include "hub/runtime/ContainerObjectFactory.h"

#include <utility>

#include "platform/core/Exception.h"
#include "platform/di/InjectContext.h"

namespace hub {

using framework::ComponentType;
using framework::ObjectPlacement;
using platform::Component;
using platform::SceneObject;
using platform::Transform;

namespace {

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

SceneObject& ContainerObjectFactory::CopyTemplate(const SceneObject& original,
                                                  const ObjectPlacement& placement) {
    const auto holder = SceneObject::CreateDetached("Injecting");
    SceneObject& copy = SceneObject::Instantiate(original, &holder->GetTransform());
    Context(nullptr).InjectTree(copy);
    Place(copy, placement);
    return copy;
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
