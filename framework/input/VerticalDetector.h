#pragma once

#include "framework/input/PointerAxisDetector.h"

namespace framework {

// A vertical drag over a UI area. While a drag is on, the handler's object is
// the event system's selected object.
class VerticalDetector : public PointerAxisDetector {
public:
    VerticalDetector(InputEventHandler& eventHandler, LimitCallback getLerpArea);

    // -1 at rest and for any downward drag, reaching 1 when the drag goes up by
    // Limit(): clamp01((end.y - start.y) / Limit()) * 2 - 1.
    float Axis() override;
    // Reads like the horizontal detector's: 0 at rest, reaching -1 or 1 when
    // the drag covers half the area's height down or up:
    // clamp01((end.y - start.y) / limit.y + 0.5) * 2 - 1.
    float AxisNormalized() override;

    // Half the area's height.
    float Limit() const;

protected:
    void OnPointerDown(platform::PointerEventData& data) override;
    void OnDrag(platform::PointerEventData& data) override;
    void OnPointerUp(platform::PointerEventData& data) override;
};

}  // namespace framework
