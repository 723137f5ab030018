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

SceneObject& StandardObjectsFactory::InternalInstantiateBase(std::string name, Vector3 position,
                                                            const Quaternion& rotation,
                                                            Transform* parent,
                                                            const ComponentTypes& components) {
    SceneObject& object = SceneObject::Create(std::move(name));
    for (const ComponentType* type : components) type->Add(object);
    Transform& transform = object.GetTransform();
    transform.SetParent(parent, true);
    transform.SetPosition(position);
    transform.SetRotation(rotation);
    return object;
}

SceneObject& StandardObjectsFactory::InstantiateEmpty() {
    return InternalInstantiateBase(DefaultName(), Vector3::Zero(), Quaternion::Identity(), nullptr, {});
}

SceneObject& StandardObjectsFactory::InstantiateEmpty(Transform* parent) {
    return InternalInstantiateBase(DefaultName(), Vector3::Zero(), Quaternion::Identity(), parent, {});
}

SceneObject& StandardObjectsFactory::InstantiateEmpty(Vector3 position, const Quaternion& rotation,
                                                      Transform* parent) {
    return InternalInstantiateBase(DefaultName(), position, rotation, parent, {});
}

SceneObject& StandardObjectsFactory::InstantiateEmpty(const ComponentTypes& components) {
    return InternalInstantiateBase(DefaultName(), Vector3::Zero(), Quaternion::Identity(), nullptr,
                                   components);
}

SceneObject& StandardObjectsFactory::InstantiateEmpty(Transform* parent,
                                                      const ComponentTypes& components) {
    return InternalInstantiateBase(DefaultName(), Vector3::Zero(), Quaternion::Identity(), parent,
                                   components);
}

SceneObject& StandardObjectsFactory::InstantiateEmpty(Vector3 position, const Quaternion& rotation,
                                                      Transform* parent,
                                                      const ComponentTypes& components) {
    return InternalInstantiateBase(DefaultName(), position, rotation, parent, components);
}

SceneObject& StandardObjectsFactory::InstantiateEmpty(std::string name) {
    return InternalInstantiateBase(std::move(name), Vector3::Zero(), Quaternion::Identity(), nullptr,
                                   {});
}

SceneObject& StandardObjectsFactory::InstantiateEmpty(std::string name, Transform* parent) {
    return InternalInstantiateBase(std::move(name), Vector3::Zero(), Quaternion::Identity(), parent,
                                   {});
}

SceneObject& StandardObjectsFactory::InstantiateEmpty(std::string name, Vector3 position,
                                                      const Quaternion& rotation,
                                                      Transform* parent) {
    return InternalInstantiateBase(std::move(name), position, rotation, parent, {});
}

SceneObject& StandardObjectsFactory::InstantiateEmpty(std::string name,
                                                      const ComponentTypes& components) {
    return InternalInstantiateBase(std::move(name), Vector3::Zero(), Quaternion::Identity(), nullptr,
                                   components);
}

SceneObject& StandardObjectsFactory::InstantiateEmpty(std::string name, Transform* parent,
                                                      const ComponentTypes& components) {
    return InternalInstantiateBase(std::move(name), Vector3::Zero(), Quaternion::Identity(), parent,
                                   components);
}

SceneObject& StandardObjectsFactory::InstantiateEmpty(std::string name, Vector3 position,
                                                      const Quaternion& rotation, Transform* parent,
                                                      const ComponentTypes& components) {
    return InternalInstantiateBase(std::move(name), position, rotation, parent, components);
}

SceneObject& StandardObjectsFactory::InstantiateTemplate(const SceneObject& original) {
    return SceneObject::Instantiate(original);
}

SceneObject& StandardObjectsFactory::InstantiateTemplate(const SceneObject& original,
                                                         Transform* parent) {
    return SceneObject::Instantiate(original, parent);
}

SceneObject& StandardObjectsFactory::InstantiateTemplate(const SceneObject& original,
                                                         Vector3 position,
                                                         const Quaternion& rotation,
                                                         Transform* parent) {
    SceneObject& copy = SceneObject::Instantiate(original, parent);
    copy.GetTransform().SetPositionAndRotation(position, rotation);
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
