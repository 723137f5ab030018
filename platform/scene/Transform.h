#pragma once

#include <cstddef>
#include <string_view>

#include "platform/scene/Component.h"
#include "platform/core/Math.h"

namespace platform {

// Placement of an object and its place in the hierarchy. Every SceneObject has
// exactly one; parent, children and sibling order are read and changed here.
class Transform : public Component {
public:
    Transform();

    Transform* Parent() const;
    // Reparents under `parent` (none: the top level of the object's scene).
    // With `worldPositionStays` the world placement is kept by changing the
    // local one; without it the local values stay.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform& Root() const;
    std::size_t ChildCount() const;
    Transform& GetChild(std::size_t index) const;
    int GetSiblingIndex() const;
    // Clamped to the sibling range.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling();
    void SetAsLastSibling();
    // A descendant by a "child/grandchild" path of names, inactive ones included.
    Transform* Find(std::string_view path) const;
    // True for the transform itself and for each of its ancestors.
    bool IsChildOf(const Transform& parent) const;

    virtual Vector3 LocalPosition() const;
    virtual void SetLocalPosition(Vector3 position);
    Quaternion LocalRotation() const { return localRotation_; }
    void SetLocalRotation(const Quaternion& rotation) { localRotation_ = rotation; }
    Vector3 LocalEulerAngles() const { return localRotation_.EulerAngles(); }
    void SetLocalEulerAngles(Vector3 degrees) { localRotation_ = Quaternion::Euler(degrees); }
    Vector3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vector3 scale) { localScale_ = scale; }
    void SetLocalPositionAndRotation(Vector3 position, const Quaternion& rotation);

    Vector3 Position() const;
    void SetPosition(Vector3 position);
    Quaternion Rotation() const;
    void SetRotation(const Quaternion& rotation);
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
    void SetPositionAndRotation(Vector3 position, const Quaternion& rotation);
    // Product of the local scales up the chain (rotations not taken into account).
    Vector3 LossyScale() const;

    Matrix4x4 LocalToWorldMatrix() const;
    Matrix4x4 WorldToLocalMatrix() const;
    Vector3 TransformPoint(Vector3 point) const;
    Vector3 InverseTransformPoint(Vector3 point) const;
    Vector3 TransformDirection(Vector3 direction) const;
    Vector3 InverseTransformDirection(Vector3 direction) const;
    Vector3 TransformVector(Vector3 vector) const;
    Vector3 InverseTransformVector(Vector3 vector) const;

protected:
    // Takes the other transform's local placement (clones, transform replacement).
    virtual void CopyPlacementFrom(const Transform& other);

    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_ = Vector3::One();

private:
    friend class SceneObject;
    friend class RectTransform;
};

}  // namespace platform
