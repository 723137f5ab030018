#pragma once

#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"
#include "platform/ui/EventHandlers.h"

namespace platform {
class PointerEventData;
}

namespace framework {

// A short press-and-release scale animation for any pressable object: shrink
// on press, overshoot on release, then settle. Scales are uniform factors of
// the object's local scale.
class ScalingButton : public platform::Component,
                      public platform::IPointerDownHandler,
                      public platform::IPointerUpHandler {
public:
    float normalScale = 1.0f;
    float downScale = 0.96f;
    float upScale = 1.04f;

    // Re-bases the three scales on the object's scale at the next press only.
    bool ResaveOnDown() const { return resaveOnDown; }
    void SetResaveOnDown(bool value) { resaveOnDown = value; }

    void OnPointerDown(platform::PointerEventData& event) override;
    // Plays the release whatever the pointer is over now.
    void OnPointerUp(platform::PointerEventData& event) override;

protected:
    void OnDestroy() override;

private:
    void StopScaling();
    void ScaleTo(float scale, float duration);

    bool resaveOnDown = false;
    platform::Tween _scaleTween;
};

}  // namespace framework
