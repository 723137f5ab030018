#pragma once

#include "framework/input/PointerAxisDetector.h"

namespace framework {

// A horizontal drag over a UI area: 0 at rest, reaching -1 or 1 when the drag
// covers half the area's width to the left or right.
class HorizontalDetector : public PointerAxisDetector {
public:
    HorizontalDetector(InputEventHandler& eventHandler, LimitCallback getLerpArea);

    // Not supported: NotImplementedException.
    float Axis() override;
    // clamp01((end.x - start.x) / limit.x + 0.5) * 2 - 1.
    float AxisNormalized() override;

    // Takes over a gesture already in progress: the drag starts where its data is.
    HorizontalDetector& Intercept(const platform::PointerEventData& data);

protected:
    void OnPointerDown(platform::PointerEventData& data) override;
    void OnDrag(platform::PointerEventData& data) override;
    void OnPointerUp(platform::PointerEventData& data) override;
};

}  // namespace framework
