#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/core/Math.h"
#include "platform/ui/EventHandlers.h"

namespace platform {

class RectTransform;

// Moves a content rectangle inside a viewport by dragging. Clamped movement
// keeps the content inside the view; elastic movement lets it overshoot and
// springs it back; with inertia a released drag coasts to a stop. The
// normalised position is 0 at the left / bottom and 1 at the right / top.
// OnValueChanged is raised in the late update after the content moved.
class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    enum class MovementType : std::uint8_t { Unrestricted = 0, Elastic = 1, Clamped = 2 };

    static constexpr bool RequiresRectTransform = true;

    RectTransform* Content() const { return content_.Get(); }
    void SetContent(RectTransform* content) {
        content_ = content;
        hasPrevious_ = false;
    }
    // The viewport, or this object's own rectangle when none is set.
    RectTransform* Viewport() const { return viewport_.Get(); }
    void SetViewport(RectTransform* viewport) { viewport_ = viewport; }
    RectTransform& ViewRect() const;

    bool Horizontal() const { return horizontal_; }
    void SetHorizontal(bool value) { horizontal_ = value; }
    bool Vertical() const { return vertical_; }
    void SetVertical(bool value) { vertical_ = value; }
    MovementType GetMovementType() const { return movementType_; }
    void SetMovementType(MovementType type) { movementType_ = type; }
    float Elasticity() const { return elasticity_; }
    void SetElasticity(float value) { elasticity_ = value; }
    bool Inertia() const { return inertia_; }
    void SetInertia(bool value) { inertia_ = value; }
    // Content pixels moved per pixel of wheel.
    float ScrollSensitivity() const { return scrollSensitivity_; }
    void SetScrollSensitivity(float value) { scrollSensitivity_ = value; }
    float DecelerationRate() const { return decelerationRate_; }
    void SetDecelerationRate(float value) { decelerationRate_ = value; }

    Vector2 Velocity() const { return velocity_; }
    void SetVelocity(Vector2 velocity) { velocity_ = velocity; }
    void StopMovement() { velocity_ = Vector2::Zero(); }
    bool IsDragging() const { return dragging_; }

    Vector2 NormalizedPosition() const {
        return {HorizontalNormalizedPosition(), VerticalNormalizedPosition()};
    }
    void SetNormalizedPosition(Vector2 value);
    float HorizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); }
    float VerticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }

    Event<Vector2>& OnValueChanged() { return onValueChanged_; }

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;

    std::string Describe() const override;

protected:
    void LateUpdate() override;
    void OnDisable() override;

private:
    struct Bounds {
        Vector2 min;
        Vector2 max;
        Vector2 Size() const { return max - min; }
    };

    Bounds ViewBounds() const;
    Bounds ContentBounds() const;
    float NormalizedAlong(int axis) const;
    void SetNormalizedPosition(float value, int axis);
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetContentAnchoredPosition(Vector2 position);
    Vector2 LocalCursor(Vector2 screenPoint) const;

    Handle<RectTransform> content_;
    Handle<RectTransform> viewport_;
    bool horizontal_ = true;
    bool vertical_ = true;
    MovementType movementType_ = MovementType::Elastic;
    float elasticity_ = 0.1f;
    bool inertia_ = true;
    float decelerationRate_ = 0.135f;
    float scrollSensitivity_ = 1.0f;
    Vector2 velocity_;
    bool dragging_ = false;
    Vector2 pointerStartLocalCursor_;
    Vector2 contentStartPosition_;
    Vector2 prevPosition_;
    Bounds prevViewBounds_;
    Bounds prevContentBounds_;
    bool hasPrevious_ = false;
    Event<Vector2> onValueChanged_;
};

}  // namespace platform
