#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Event.h"
#include "platform/scene/Handle.h"
#include "platform/ui/Selectable.h"

namespace platform {

class RectTransform;

// A value between a minimum and a maximum, set by pressing or dragging along
// the slider's rectangle. Fill and handle rectangles, when given, follow it.
class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    enum class Direction : std::uint8_t {
        LeftToRight = 0,
        RightToLeft = 1,
        BottomToTop = 2,
        TopToBottom = 3
    };

    float MinValue() const { return minValue_; }
    void SetMinValue(float value);
    float MaxValue() const { return maxValue_; }
    void SetMaxValue(float value);
    bool WholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool value);
    Direction GetDirection() const { return direction_; }
    void SetDirection(Direction direction);

    // Clamped to [min, max], rounded when whole numbers.
    float Value() const;
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    float NormalizedValue() const;
    void SetNormalizedValue(float value);
    Event<float>& OnValueChanged() { return onValueChanged_; }

    RectTransform* FillRect() const { return fillRect_.Get(); }
    void SetFillRect(RectTransform* rect);
    RectTransform* HandleRect() const { return handleRect_.Get(); }
    void SetHandleRect(RectTransform* rect);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;

    std::string Describe() const override;

private:
    float ClampValue(float value) const;
    void Set(float value, bool notify);
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& eventData);
    int Axis() const;
    bool Reversed() const;

    float minValue_ = 0;
    float maxValue_ = 1;
    bool wholeNumbers_ = false;
    Direction direction_ = Direction::LeftToRight;
    float value_ = 0;
    Event<float> onValueChanged_;
    Handle<RectTransform> fillRect_;
    Handle<RectTransform> handleRect_;
};

}  // namespace platform
