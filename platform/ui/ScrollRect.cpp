#include "platform/ui/ScrollRect.h"

#include <cmath>

#include <fmt/format.h>

#include "platform/engine/Time.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/PointerEventData.h"

namespace platform {

namespace {

// How far elastic content follows a drag past its edge.
float RubberDelta(float overStretching, float viewSize) {
    return (1 - (1 / ((std::fabs(overStretching) * 0.55f / viewSize) + 1))) * viewSize *
           Mathf::Sign(overStretching);
}

bool SameBounds(Vector2 aMin, Vector2 aMax, Vector2 bMin, Vector2 bMax) {
    return aMin == bMin && aMax == bMax;
}

void EnsureLayout() {
    if (!LayoutRebuilder::IsRebuilding()) LayoutRebuilder::RebuildPending();
}

}  // namespace

RectTransform& ScrollRect::ViewRect() const {
    RectTransform* viewport = viewport_.Get();
    return viewport ? *viewport : *GetRectTransform();
}

ScrollRect::Bounds ScrollRect::ViewBounds() const {
    const platform::Rect r = ViewRect().Rect();
    return {r.Min(), r.Max()};
}

ScrollRect::Bounds ScrollRect::ContentBounds() const {
    const RectTransform* content = content_.Get();
    if (!content) return {};
    const RectTransform& view = ViewRect();
    const auto corners = content->GetWorldCorners();
    Vector2 min = view.InverseTransformPoint(corners[0]).ToVector2();
    Vector2 max = min;
    for (const Vector3& corner : corners) {
        const Vector2 local = view.InverseTransformPoint(corner).ToVector2();
        min = Vector2::Min(min, local);
        max = Vector2::Max(max, local);
    }
    // Content smaller than the view counts as filling it, placed by its pivot.
    const Bounds viewBounds = ViewBounds();
    const Vector2 excess = viewBounds.Size() - (max - min);
    const Vector2 pivot = content->Pivot();
    for (int axis = 0; axis < 2; ++axis) {
        if (excess[axis] <= 0) continue;
        const float shift = excess[axis] * (pivot[axis] - 0.5f);
        const float center = (min[axis] + max[axis]) / 2 - shift;
        min[axis] = center - viewBounds.Size()[axis] / 2;
        max[axis] = center + viewBounds.Size()[axis] / 2;
    }
    return {min, max};
}

float ScrollRect::NormalizedAlong(int axis) const {
    EnsureLayout();
    const Bounds view = ViewBounds();
    const Bounds content = ContentBounds();
    const float contentSize = content.Size()[axis];
    const float viewSize = view.Size()[axis];
    if (contentSize <= viewSize || Mathf::Approximately(contentSize, viewSize))
        return view.min[axis] > content.min[axis] ? 1.0f : 0.0f;
    return (view.min[axis] - content.min[axis]) / (contentSize - viewSize);
}

float ScrollRect::HorizontalNormalizedPosition() const { return NormalizedAlong(0); }

float ScrollRect::VerticalNormalizedPosition() const { return NormalizedAlong(1); }

void ScrollRect::SetNormalizedPosition(Vector2 value) {
    SetNormalizedPosition(value.x, 0);
    SetNormalizedPosition(value.y, 1);
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
    RectTransform* content = content_.Get();
    if (!content) return;
    EnsureLayout();
    const Bounds view = ViewBounds();
    const Bounds bounds = ContentBounds();
    const float hidden = bounds.Size()[axis] - view.Size()[axis];
    const float contentMin = view.min[axis] - value * hidden;
    Vector3 local = content->LocalPosition();
    const float next = local[axis] - bounds.min[axis] + contentMin;
    if (std::fabs(local[axis] - next) > 0.01f) {
        local[axis] = next;
        content->SetLocalPosition(local);
        velocity_[axis] = 0;
    }
}

Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (movementType_ == MovementType::Unrestricted) return offset;
    const Bounds view = ViewBounds();
    const Bounds content = ContentBounds();
    if (horizontal_) {
        const float minOffset = view.min.x - (content.min.x + delta.x);
        const float maxOffset = view.max.x - (content.max.x + delta.x);
        if (minOffset < -0.001f)
            offset.x = minOffset;
        else if (maxOffset > 0.001f)
            offset.x = maxOffset;
    }
    if (vertical_) {
        const float minOffset = view.min.y - (content.min.y + delta.y);
        const float maxOffset = view.max.y - (content.max.y + delta.y);
        if (maxOffset > 0.001f)
            offset.y = maxOffset;
        else if (minOffset < -0.001f)
            offset.y = minOffset;
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* content = content_.Get();
    if (!content) return;
    if (!horizontal_) position.x = content->AnchoredPosition().x;
    if (!vertical_) position.y = content->AnchoredPosition().y;
    content->SetAnchoredPosition(position);
}

Vector2 ScrollRect::LocalCursor(Vector2 screenPoint) const {
    return ViewRect().InverseTransformPoint({screenPoint, 0}).ToVector2();
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData) {
    if (eventData.Button() != PointerEventData::InputButton::Left) return;
    velocity_ = Vector2::Zero();
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (eventData.Button() != PointerEventData::InputButton::Left || !IsActiveAndEnabled()) return;
    RectTransform* content = content_.Get();
    if (!content) return;
    pointerStartLocalCursor_ = LocalCursor(eventData.Position());
    contentStartPosition_ = content->AnchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    if (!dragging_ || eventData.Button() != PointerEventData::InputButton::Left ||
        !IsActiveAndEnabled())
        return;
    RectTransform* content = content_.Get();
    if (!content) return;
    const Vector2 pointerDelta = LocalCursor(eventData.Position()) - pointerStartLocalCursor_;
    Vector2 position = contentStartPosition_ + pointerDelta;
    const Vector2 offset = CalculateOffset(position - content->AnchoredPosition());
    position += offset;
    if (movementType_ == MovementType::Elastic) {
        const Bounds view = ViewBounds();
        if (offset.x != 0) position.x -= RubberDelta(offset.x, view.Size().x);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, view.Size().y);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
    if (eventData.Button() != PointerEventData::InputButton::Left) return;
    dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& eventData) {
    RectTransform* content = content_.Get();
    if (!content || !IsActiveAndEnabled()) return;
    // Turning the wheel away shows what lies further up: the content moves down.
    Vector2 delta = eventData.ScrollDelta();
    delta.y = -delta.y;
    if (vertical_ && !horizontal_) {
        if (std::abs(delta.x) > std::abs(delta.y)) delta.y = delta.x;
        delta.x = 0;
    }
    if (horizontal_ && !vertical_) {
        if (std::abs(delta.y) > std::abs(delta.x)) delta.x = delta.y;
        delta.y = 0;
    }
    Vector2 position = content->AnchoredPosition() + delta * scrollSensitivity_;
    if (movementType_ == MovementType::Clamped) position += CalculateOffset(position - content->AnchoredPosition());
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity_ = Vector2::Zero();
}

void ScrollRect::LateUpdate() {
    RectTransform* content = content_.Get();
    if (!content) return;
    EnsureLayout();
    const float deltaTime = Time::UnscaledDeltaTime();
    Vector2 offset = CalculateOffset(Vector2::Zero());
    if (deltaTime > 0) {
        if (!dragging_ && (offset != Vector2::Zero() || velocity_ != Vector2::Zero())) {
            Vector2 position = content->AnchoredPosition();
            for (int axis = 0; axis < 2; ++axis) {
                if (movementType_ == MovementType::Elastic && offset[axis] != 0) {
                    float speed = velocity_[axis];
                    position[axis] =
                        Mathf::SmoothDamp(content->AnchoredPosition()[axis],
                                          content->AnchoredPosition()[axis] + offset[axis], speed,
                                          elasticity_, INFINITY, deltaTime);
                    if (std::fabs(speed) < 1) speed = 0;
                    velocity_[axis] = speed;
                } else if (inertia_) {
                    velocity_[axis] *= std::pow(decelerationRate_, deltaTime);
                    if (std::fabs(velocity_[axis]) < 1) velocity_[axis] = 0;
                    position[axis] += velocity_[axis] * deltaTime;
                } else {
                    velocity_[axis] = 0;
                }
            }
            if (movementType_ == MovementType::Clamped) {
                offset = CalculateOffset(position - content->AnchoredPosition());
                position += offset;
            }
            SetContentAnchoredPosition(position);
        }
        if (dragging_ && inertia_) {
            const Vector2 newVelocity = (content->AnchoredPosition() - prevPosition_) / deltaTime;
            velocity_ = Vector2::Lerp(velocity_, newVelocity, deltaTime * 10);
        }
    }
    const Bounds view = ViewBounds();
    const Bounds bounds = ContentBounds();
    if (!hasPrevious_) {
        // The first look only records where things are.
        hasPrevious_ = true;
        prevPosition_ = content->AnchoredPosition();
        prevViewBounds_ = view;
        prevContentBounds_ = bounds;
        return;
    }
    if (!SameBounds(view.min, view.max, prevViewBounds_.min, prevViewBounds_.max) ||
        !SameBounds(bounds.min, bounds.max, prevContentBounds_.min, prevContentBounds_.max) ||
        content->AnchoredPosition() != prevPosition_) {
        onValueChanged_.Raise(NormalizedPosition());
        prevPosition_ = content->AnchoredPosition();
        prevViewBounds_ = view;
        prevContentBounds_ = bounds;
    }
}

std::string ScrollRect::Describe() const {
    if (!content_) return "ScrollRect content=none";
    return "ScrollRect position=" + platform::ToString(NormalizedPosition());
}

}  // namespace platform
