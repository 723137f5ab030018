#include "platform/scene/RectTransform.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/scene/ComponentLoop.h"
#include "platform/scene/SceneObject.h"

namespace platform {

template <typename Change>
void RectTransform::Mutate(Change change) {
    const platform::Rect before = Rect();
    change();
    const platform::Rect after = Rect();
    if (before == after) return;
    NotifyDimensionsChanged(before.Size() != after.Size());
}

void RectTransform::NotifyDimensionsChanged(bool sizeChanged) {
    SceneObject& object = Object();
    for (Component* c : object.Components())
        if (c->IsActiveAndEnabled())
            ComponentLoop::Invoke(*c, &RectTransform::OnRectTransformDimensionsChange);
    if (!sizeChanged) return;
    for (SceneObject* child : object.Children()) {
        RectTransform* rect = child->GetRectTransform();
        if (rect &&
            (rect->anchorMin_.x != rect->anchorMax_.x || rect->anchorMin_.y != rect->anchorMax_.y))
            rect->NotifyDimensionsChanged(true);
    }
}

void RectTransform::SetAnchorMin(Vector2 value) {
    Mutate([&] { anchorMin_ = value; });
}

void RectTransform::SetAnchorMax(Vector2 value) {
    Mutate([&] { anchorMax_ = value; });
}

void RectTransform::SetPivot(Vector2 value) {
    Mutate([&] { pivot_ = value; });
}

void RectTransform::SetAnchoredPosition3D(Vector3 value) {
    anchoredPosition_ = value.ToVector2();
    localPosition_.z = value.z;
}

void RectTransform::SetSizeDelta(Vector2 value) {
    Mutate([&] { sizeDelta_ = value; });
}

Vector2 RectTransform::OffsetMin() const {
    return anchoredPosition_ - Vector2::Scale(sizeDelta_, pivot_);
}

void RectTransform::SetOffsetMin(Vector2 value) {
    const Vector2 offset = value - OffsetMin();
    Mutate([&] {
        sizeDelta_ -= offset;
        anchoredPosition_ += Vector2::Scale(offset, Vector2::One() - pivot_);
    });
}

Vector2 RectTransform::OffsetMax() const {
    return anchoredPosition_ + Vector2::Scale(sizeDelta_, Vector2::One() - pivot_);
}

void RectTransform::SetOffsetMax(Vector2 value) {
    const Vector2 offset = value - OffsetMax();
    Mutate([&] {
        sizeDelta_ += offset;
        anchoredPosition_ += Vector2::Scale(offset, pivot_);
    });
}

platform::Rect RectTransform::ParentRect() const {
    if (const SceneObject* parent = Object().Parent())
        if (const RectTransform* rect = parent->GetRectTransform()) return rect->Rect();
    return {};
}

Vector2 RectTransform::AnchorReference() const {
    const platform::Rect parent = ParentRect();
    const Vector2 anchor = anchorMin_ + Vector2::Scale(anchorMax_ - anchorMin_, pivot_);
    return parent.Position() + Vector2::Scale(parent.Size(), anchor);
}

platform::Rect RectTransform::Rect() const {
    const Vector2 size = Vector2::Scale(ParentRect().Size(), anchorMax_ - anchorMin_) + sizeDelta_;
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    const platform::Rect r = Rect();
    return {Vector3(r.XMin(), r.YMin()), Vector3(r.XMin(), r.YMax()), Vector3(r.XMax(), r.YMax()),
            Vector3(r.XMax(), r.YMin())};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    auto corners = GetLocalCorners();
    const Matrix4x4 toWorld = LocalToWorldMatrix();
    for (auto& corner : corners) corner = toWorld.MultiplyPoint(corner);
    return corners;
}

platform::Rect RectTransform::WorldRect() const {
    const auto corners = GetWorldCorners();
    Vector2 min = corners[0].ToVector2();
    Vector2 max = min;
    for (const auto& c : corners) {
        min = Vector2::Min(min, c.ToVector2());
        max = Vector2::Max(max, c.ToVector2());
    }
    return platform::Rect::MinMaxRect(min.x, min.y, max.x, max.y);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int i = static_cast<int>(axis);
    Mutate(
        [&] { sizeDelta_[i] = size - ParentRect().Size()[i] * (anchorMax_[i] - anchorMin_[i]); });
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    const int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    const bool end = edge == Edge::Top || edge == Edge::Right;
    const float anchor = end ? 1.0f : 0.0f;
    Mutate([&] {
        anchorMin_[axis] = anchor;
        anchorMax_[axis] = anchor;
        sizeDelta_[axis] = size;
        anchoredPosition_[axis] =
            end ? -inset - size * (1.0f - pivot_[axis]) : inset + size * pivot_[axis];
    });
}

Vector3 RectTransform::LocalPosition() const {
    return {AnchorReference() + anchoredPosition_, localPosition_.z};
}

void RectTransform::SetLocalPosition(Vector3 position) {
    anchoredPosition_ = position.ToVector2() - AnchorReference();
    localPosition_.z = position.z;
}

std::string RectTransform::Describe() const {
    const platform::Rect r = WorldRect();
    return fmt::format("rect=({:g}, {:g}, {:g}x{:g})", r.x, r.y, r.width, r.height);
}

void RectTransform::CopyPlacementFrom(const Transform& other) {
    if (const auto* rect = dynamic_cast<const RectTransform*>(&other)) {
        Mutate([&] {
            anchorMin_ = rect->anchorMin_;
            anchorMax_ = rect->anchorMax_;
            pivot_ = rect->pivot_;
            sizeDelta_ = rect->sizeDelta_;
            anchoredPosition_ = rect->anchoredPosition_;
        });
        localPosition_.z = rect->localPosition_.z;
        localRotation_ = rect->localRotation_;
        localScale_ = rect->localScale_;
        return;
    }
    Transform::CopyPlacementFrom(other);
}

}  // namespace platform
