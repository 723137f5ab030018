#include "platform/ui/Slider.h"

#include <cmath>

#include <fmt/format.h>

#include "platform/scene/RectTransform.h"
#include "platform/ui/PointerEventData.h"

namespace platform {

float Slider::ClampValue(float value) const {
    float clamped = Mathf::Clamp(value, minValue_, maxValue_);
    if (wholeNumbers_) clamped = Mathf::Round(clamped);
    return clamped;
}

float Slider::Value() const { return wholeNumbers_ ? Mathf::Round(value_) : value_; }

void Slider::Set(float value, bool notify) {
    const float next = ClampValue(value);
    if (value_ == next) return;
    value_ = next;
    UpdateVisuals();
    if (notify) onValueChanged_.Raise(value_);
}

void Slider::SetMinValue(float value) {
    if (minValue_ == value) return;
    minValue_ = value;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetMaxValue(float value) {
    if (maxValue_ == value) return;
    maxValue_ = value;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool value) {
    if (wholeNumbers_ == value) return;
    wholeNumbers_ = value;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetDirection(Direction direction) {
    direction_ = direction;
    UpdateVisuals();
}

float Slider::NormalizedValue() const {
    if (Mathf::Approximately(minValue_, maxValue_)) return 0;
    return Mathf::InverseLerp(minValue_, maxValue_, Value());
}

void Slider::SetNormalizedValue(float value) { SetValue(Mathf::Lerp(minValue_, maxValue_, value)); }

void Slider::SetFillRect(RectTransform* rect) {
    fillRect_ = rect;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rect) {
    handleRect_ = rect;
    UpdateVisuals();
}

int Slider::Axis() const {
    return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1;
}

bool Slider::Reversed() const {
    return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
}

void Slider::UpdateVisuals() {
    const float normalized = NormalizedValue();
    const int axis = Axis();
    if (RectTransform* fill = fillRect_.Get()) {
        Vector2 anchorMin = Vector2::Zero();
        Vector2 anchorMax = Vector2::One();
        if (Reversed())
            anchorMin[axis] = 1 - normalized;
        else
            anchorMax[axis] = normalized;
        fill->SetAnchorMin(anchorMin);
        fill->SetAnchorMax(anchorMax);
    }
    if (RectTransform* handle = handleRect_.Get()) {
        Vector2 anchorMin = Vector2::Zero();
        Vector2 anchorMax = Vector2::One();
        anchorMin[axis] = anchorMax[axis] = Reversed() ? 1 - normalized : normalized;
        handle->SetAnchorMin(anchorMin);
        handle->SetAnchorMax(anchorMax);
    }
}

void Slider::UpdateDrag(const PointerEventData& eventData) {
    const RectTransform& rect = *GetRectTransform();
    const platform::Rect area = rect.Rect();
    const int axis = Axis();
    if (area.Size()[axis] <= 0) return;
    const Vector3 local = rect.InverseTransformPoint({eventData.Position(), 0});
    float t = Mathf::Clamp01((local[axis] - area.Position()[axis]) / area.Size()[axis]);
    if (Reversed()) t = 1 - t;
    SetNormalizedValue(t);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    if (eventData.Button() != PointerEventData::InputButton::Left) return;
    if (IsActiveAndEnabled() && IsInteractable()) UpdateDrag(eventData);
}

void Slider::OnDrag(PointerEventData& eventData) {
    if (eventData.Button() != PointerEventData::InputButton::Left) return;
    if (IsActiveAndEnabled() && IsInteractable()) UpdateDrag(eventData);
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) {
    eventData.SetUseDragThreshold(false);
}

std::string Slider::Describe() const {
    return fmt::format("Slider value={:g} [{:g}..{:g}]", Value(), minValue_, maxValue_);
}

}  // namespace platform
