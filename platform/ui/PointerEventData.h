#pragma once

#include <cstdint>
#include <memory>

#include "platform/scene/Handle.h"
#include "platform/core/Math.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/RaycastResult.h"

namespace platform {

// The state of one pointer's gesture, handed to every handler of that gesture.
// The objects it names are held weakly: a destroyed one reads as none. The
// event system owns the data of a gesture in progress by shared pointer, so a
// handler may keep a weak reference to it past the event.
class PointerEventData : public std::enable_shared_from_this<PointerEventData> {
public:
    enum class InputButton : std::uint8_t { Left = 0, Right = 1, Middle = 2 };

    int PointerId() const { return pointerId_; }
    void SetPointerId(int id) { pointerId_ = id; }
    InputButton Button() const { return button_; }
    void SetButton(InputButton button) { button_ = button; }
    Vector2 Position() const { return position_; }
    void SetPosition(Vector2 position) { position_ = position; }
    // Movement since the previous event of the gesture.
    Vector2 Delta() const { return delta_; }
    void SetDelta(Vector2 delta) { delta_ = delta; }
    // How far a wheel turned, in pixels; y positive when turned away from the person.
    Vector2 ScrollDelta() const { return scrollDelta_; }
    void SetScrollDelta(Vector2 delta) { scrollDelta_ = delta; }
    Vector2 PressPosition() const { return pressPosition_; }
    void SetPressPosition(Vector2 position) { pressPosition_ = position; }
    bool IsPointerMoving() const { return delta_.SqrMagnitude() > 0.0f; }

    SceneObject* PointerPress() const { return pointerPress_.Get(); }
    void SetPointerPress(SceneObject* object) { pointerPress_ = object; }
    SceneObject* RawPointerPress() const { return rawPointerPress_.Get(); }
    void SetRawPointerPress(SceneObject* object) { rawPointerPress_ = object; }
    SceneObject* PointerClick() const { return pointerClick_.Get(); }
    void SetPointerClick(SceneObject* object) { pointerClick_ = object; }
    SceneObject* PointerDrag() const { return pointerDrag_.Get(); }
    void SetPointerDrag(SceneObject* object) { pointerDrag_ = object; }

    const RaycastResult& PointerCurrentRaycast() const { return currentRaycast_; }
    void SetPointerCurrentRaycast(const RaycastResult& result) { currentRaycast_ = result; }
    const RaycastResult& PointerPressRaycast() const { return pressRaycast_; }
    void SetPointerPressRaycast(const RaycastResult& result) { pressRaycast_ = result; }

    bool EligibleForClick() const { return eligibleForClick_; }
    void SetEligibleForClick(bool value) { eligibleForClick_ = value; }
    bool Dragging() const { return dragging_; }
    void SetDragging(bool value) { dragging_ = value; }
    // Handlers may turn the threshold off when a drag is first possible.
    bool UseDragThreshold() const { return useDragThreshold_; }
    void SetUseDragThreshold(bool value) { useDragThreshold_ = value; }
    int ClickCount() const { return clickCount_; }
    void SetClickCount(int count) { clickCount_ = count; }
    double ClickTime() const { return clickTime_; }
    void SetClickTime(double time) { clickTime_ = time; }

    // Set by a handler that has dealt with the event.
    bool Used() const { return used_; }
    void Use() { used_ = true; }
    void Reset() { used_ = false; }

private:
    int pointerId_ = 0;
    InputButton button_ = InputButton::Left;
    Vector2 position_;
    Vector2 delta_;
    Vector2 scrollDelta_;
    Vector2 pressPosition_;
    Handle<SceneObject> pointerPress_;
    Handle<SceneObject> rawPointerPress_;
    Handle<SceneObject> pointerClick_;
    Handle<SceneObject> pointerDrag_;
    RaycastResult currentRaycast_;
    RaycastResult pressRaycast_;
    bool eligibleForClick_ = false;
    bool dragging_ = false;
    bool useDragThreshold_ = true;
    int clickCount_ = 0;
    double clickTime_ = 0;
    bool used_ = false;
};

}  // namespace platform
