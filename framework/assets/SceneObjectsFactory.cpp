#include "framework/assets/SceneObjectsFactory.h"

#include <utility>

namespace framework {

using platform::Quaternion;
using platform::SceneObject;
using platform::Transform;
using platform::Vector3;

namespace {

std::string DefaultName() { return std::string(SceneObjectsFactory::NewSceneObjectName); }

}  // namespace

SceneObject& SceneObjectsFactory::InternalInstantiateBase(std::string name, Vector3 position,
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

SceneObject& SceneObjectsFactory::InstantiateEmpty() {
    return InternalInstantiateBase(DefaultName(), Vector3::Zero(), Quaternion::Identity(), nullptr, {});
}

SceneObject& SceneObjectsFactory::InstantiateEmpty(Transform* parent) {
    return InternalInstantiateBase(DefaultName(), Vector3::Zero(), Quaternion::Identity(), parent, {});
}

SceneObject& SceneObjectsFactory::InstantiateEmpty(Vector3 position, const Quaternion& rotation,
                                                      Transform* parent) {
    return InternalInstantiateBase(DefaultName(), position, rotation, parent, {});
}

SceneObject& SceneObjectsFactory::InstantiateEmpty(const ComponentTypes& components) {
    return InternalInstantiateBase(DefaultName(), Vector3::Zero(), Quaternion::Identity(), nullptr,
                                   components);
}

SceneObject& SceneObjectsFactory::InstantiateEmpty(Transform* parent,
                                                      const ComponentTypes& components) {
    return InternalInstantiateBase(DefaultName(), Vector3::Zero(), Quaternion::Identity(), parent,
                                   components);
}

SceneObject& SceneObjectsFactory::InstantiateEmpty(Vector3 position, const Quaternion& rotation,
                                                      Transform* parent,
                                                      const ComponentTypes& components) {
    return InternalInstantiateBase(DefaultName(), position, rotation, parent, components);
}

SceneObject& SceneObjectsFactory::InstantiateEmpty(std::string name) {
    return InternalInstantiateBase(std::move(name), Vector3::Zero(), Quaternion::Identity(), nullptr,
                                   {});
}

SceneObject& SceneObjectsFactory::InstantiateEmpty(std::string name, Transform* parent) {
    return InternalInstantiateBase(std::move(name), Vector3::Zero(), Quaternion::Identity(), parent,
                                   {});
}

SceneObject& SceneObjectsFactory::InstantiateEmpty(std::string name, Vector3 position,
                                                      const Quaternion& rotation,
                                                      Transform* parent) {
    return InternalInstantiateBase(std::move(name), position, rotation, parent, {});
}

SceneObject& SceneObjectsFactory::InstantiateEmpty(std::string name,
                                                      const ComponentTypes& components) {
    return InternalInstantiateBase(std::move(name), Vector3::Zero(), Quaternion::Identity(), nullptr,
                                   components);
}

SceneObject& SceneObjectsFactory::InstantiateEmpty(std::string name, Transform* parent,
                                                      const ComponentTypes& components) {
    return InternalInstantiateBase(std::move(name), Vector3::Zero(), Quaternion::Identity(), parent,
                                   components);
}

SceneObject& SceneObjectsFactory::InstantiateEmpty(std::string name, Vector3 position,
                                                      const Quaternion& rotation, Transform* parent,
                                                      const ComponentTypes& components) {
    return InternalInstantiateBase(std::move(name), position, rotation, parent, components);
}

SceneObject& SceneObjectsFactory::InstantiateTemplate(const SceneObject& original) {
    return CopyTemplate(original, {});
}

SceneObject& SceneObjectsFactory::InstantiateTemplate(const SceneObject& original, Transform* parent) {
    return CopyTemplate(original, ObjectPlacement::Under(parent));
}

SceneObject& SceneObjectsFactory::InstantiateTemplate(const SceneObject& original, Vector3 position,
                                                      const Quaternion& rotation, Transform* parent) {
    return CopyTemplate(original, ObjectPlacement::At(position, rotation, parent));
}

}  // namespace framework
