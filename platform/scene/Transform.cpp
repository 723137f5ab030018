#include "platform/scene/Transform.h"

#include <algorithm>

#include "platform/core/Exception.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"

namespace platform {

Transform::Transform() { frameHooks_ = 0; }

Transform* Transform::Parent() const {
    SceneObject* parent = Object().Parent();
    return parent ? &parent->GetTransform() : nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    SceneObject& object = Object();
    object.ThrowIfDestroyed("SetParent");
    SceneObject* newParent = parent ? &parent->Object() : nullptr;
    if (newParent) {
        if (!newParent->IsAlive())
            throw ArgumentException("The new parent has been destroyed.", "parent");
        for (const SceneObject* o = newParent; o; o = o->Parent())
            if (o == &object)
                throw ArgumentException(
                    "An object cannot become a child of itself or of its own descendants.",
                    "parent");
    }
    Scene* scene = nullptr;
    if (!newParent) {
        scene = object.GetScene();
        if (!scene) scene = &SceneManager::TargetScene();
    }
    if (newParent == object.parent_ && (newParent || object.scene_ == scene)) return;

    const Vector3 worldPosition = Position();
    const Quaternion worldRotation = Rotation();
    const Vector3 worldScale = LossyScale();
    SceneObject* oldParent = object.Relink(newParent, scene);
    if (worldPositionStays) {
        if (parent) {
            const Vector3 parentScale = parent->LossyScale();
            const auto divide = [](float a, float b) { return b == 0.0f ? a : a / b; };
            localRotation_ = Quaternion::Inverse(parent->Rotation()) * worldRotation;
            localScale_ = {divide(worldScale.x, parentScale.x), divide(worldScale.y, parentScale.y),
                           divide(worldScale.z, parentScale.z)};
            SetLocalPosition(parent->InverseTransformPoint(worldPosition));
        } else {
            localRotation_ = worldRotation;
            localScale_ = worldScale;
            SetLocalPosition(worldPosition);
        }
    }
    object.AfterMove(oldParent);
}

Transform& Transform::Root() const {
    const SceneObject* o = &Object();
    while (o->Parent()) o = o->Parent();
    return o->GetTransform();
}

std::size_t Transform::ChildCount() const { return Object().ChildCount(); }

Transform& Transform::GetChild(std::size_t index) const {
    return Object().Child(index).GetTransform();
}

int Transform::GetSiblingIndex() const {
    const SceneObject& object = Object();
    const auto* list = object.SiblingList();
    if (!list) return 0;
    for (std::size_t i = 0; i < list->size(); ++i)
        if ((*list)[i].get() == &object) return static_cast<int>(i);
    return 0;
}

void Transform::SetSiblingIndex(int index) {
    SceneObject& object = Object();
    auto* list = object.SiblingList();
    if (!list || list->empty()) return;
    const int from = GetSiblingIndex();
    const int to = std::clamp(index, 0, static_cast<int>(list->size()) - 1);
    if (from == to) return;
    auto self = (*list)[from];
    list->erase(list->begin() + from);
    list->insert(list->begin() + to, self);
    if (object.parent_) object.parent_->SendChildrenChanged();
}

void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }

void Transform::SetAsLastSibling() {
    SetSiblingIndex(static_cast<int>(Object().SiblingList() ? Object().SiblingList()->size() : 0));
}

Transform* Transform::Find(std::string_view path) const {
    const SceneObject* current = &Object();
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        const SceneObject* next = nullptr;
        for (const auto& child : current->children_)
            if (child->Name() == name) {
                next = child.get();
                break;
            }
        if (!next) return nullptr;
        current = next;
    }
    return &current->GetTransform();
}

bool Transform::IsChildOf(const Transform& parent) const {
    for (const SceneObject* o = &Object(); o; o = o->Parent())
        if (o == &parent.Object()) return true;
    return false;
}

Vector3 Transform::LocalPosition() const { return localPosition_; }

void Transform::SetLocalPosition(Vector3 position) { localPosition_ = position; }

void Transform::SetLocalPositionAndRotation(Vector3 position, const Quaternion& rotation) {
    SetLocalPosition(position);
    localRotation_ = rotation;
}

Vector3 Transform::Position() const {
    const Transform* parent = Parent();
    return parent ? parent->TransformPoint(LocalPosition()) : LocalPosition();
}

void Transform::SetPosition(Vector3 position) {
    const Transform* parent = Parent();
    SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

Quaternion Transform::Rotation() const {
    const Transform* parent = Parent();
    return parent ? parent->Rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(const Quaternion& rotation) {
    const Transform* parent = Parent();
    localRotation_ = parent ? Quaternion::Inverse(parent->Rotation()) * rotation : rotation;
}

void Transform::SetPositionAndRotation(Vector3 position, const Quaternion& rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

Vector3 Transform::LossyScale() const {
    const Transform* parent = Parent();
    return parent ? Vector3::Scale(parent->LossyScale(), localScale_) : localScale_;
}

Matrix4x4 Transform::LocalToWorldMatrix() const {
    const Matrix4x4 local = Matrix4x4::TRS(LocalPosition(), localRotation_, localScale_);
    const Transform* parent = Parent();
    return parent ? parent->LocalToWorldMatrix() * local : local;
}

Matrix4x4 Transform::WorldToLocalMatrix() const { return LocalToWorldMatrix().Inverse(); }

Vector3 Transform::TransformPoint(Vector3 point) const {
    return LocalToWorldMatrix().MultiplyPoint(point);
}

Vector3 Transform::InverseTransformPoint(Vector3 point) const {
    return WorldToLocalMatrix().MultiplyPoint(point);
}

Vector3 Transform::TransformDirection(Vector3 direction) const { return Rotation() * direction; }

Vector3 Transform::InverseTransformDirection(Vector3 direction) const {
    return Quaternion::Inverse(Rotation()) * direction;
}

Vector3 Transform::TransformVector(Vector3 vector) const {
    return LocalToWorldMatrix().MultiplyVector(vector);
}

Vector3 Transform::InverseTransformVector(Vector3 vector) const {
    return WorldToLocalMatrix().MultiplyVector(vector);
}

void Transform::CopyPlacementFrom(const Transform& other) {
    SetLocalPosition(other.LocalPosition());
    localRotation_ = other.localRotation_;
    localScale_ = other.localScale_;
}

}  // namespace platform
