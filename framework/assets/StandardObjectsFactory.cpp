#include "framework/assets/StandardObjectsFactory.h"

#include <utility>

namespace framework {

using platform::Component;
using platform::Quaternion;
using platform::SceneObject;
using platform::Transform;
using platform::Vector3;

namespace {

std::string DefaultName() { return std::string(StandardObjectsFactory::NewSceneObjectName); }

}  // namespace

SceneObject& StandardObjectsFactory::CopyTemplate(const SceneObject& original,
                                                 const ObjectPlacement& placement) {
    SceneObject& copy = SceneObject::Instantiate(original, placement.parent);
    if (placement.pose) copy.GetTransform().SetPositionAndRotation(placement.position, placement.rotation);
    return copy;
}

Component& StandardObjectsFactory::InstantiateComponent(const Component& original,
                                                       const ObjectPlacement& placement,
                                                       const platform::InjectArgs* /*extraArgs*/) {
    Component& copy = SceneObject::Instantiate<Component>(original, placement.parent);
    if (placement.pose) {
        SceneObject* root = &copy.Object();
        const SceneObject* above = placement.parent ? &placement.parent->Object() : nullptr;
        while (root->Parent() != above) root = root->Parent();
        root->GetTransform().SetPositionAndRotation(placement.position, placement.rotation);
    }
    return copy;
}

Component& StandardObjectsFactory::InstantiateWithNewComponent(
    const ComponentType& type, std::optional<std::string> name, Transform* parent,
    const platform::InjectArgs* /*extraArgs*/) {
    SceneObject& object = InternalInstantiateBase(name ? std::move(*name) : DefaultName(),
                                                  Vector3::Zero(), Quaternion::Identity(), parent,
                                                  {&type});
    return *type.Find(object);
}

Component& StandardObjectsFactory::AddComponentOfType(SceneObject& sceneObject,
                                                     const ComponentType& type,
                                                     const platform::InjectArgs* /*extraArgs*/) {
    return type.Add(sceneObject);
}

}  // namespace framework
