#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/Image.h"

namespace hub {

// A looping fill that shows while something loads: inactive from creation
// until Show, its loop running only while shown.
class LoadingIndicatorUI : public platform::Component {
public:
    // One fill and one empty of the loop, each this long.
    static constexpr float HalfCycle = 1.0f;

    // Drawn by fill amount; the direction changes take effect with a radial fill.
    platform::Handle<platform::Image> fillImage;

    void Show();
    void Hide();
    void AnimatedSetActive(bool value) { value ? Show() : Hide(); }
    void StartFillAnimation();
    void StopFillAnimation();

    const platform::Sequence& FillTween() const { return fillTween; }

protected:
    void Awake() override;
    void OnDestroy() override { StopFillAnimation(); }

private:
    platform::Sequence fillTween;
};

}  // namespace hub
