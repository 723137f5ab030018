#pragma once

#include "framework/windows/WindowUI.h"
#include "platform/scene/Handle.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Slider.h"

namespace hub {

// The common part of the boot and game-loading views: a bar whose value is
// animated linearly towards each new target.
class ProgressWindowViewUI : public framework::WindowUI {
public:
    // The least value a fill aims at, so a sliver of the bar shows at 0.
    static constexpr float MinimumFill = 0.039f;

    platform::Handle<platform::Slider> _slider;

    void SetSliderMaxValue(float value);
    // Stops the running fill where it stands.
    void StopSlider();

    const platform::Tween& SliderTween() const { return _sliderTween; }

protected:
    // Replaces the running fill: from the bar's current value to
    // max(value, MinimumFill) over `duration` seconds.
    void FillSliderOver(float value, float duration);
    void OnDestroy() override;

private:
    platform::Tween _sliderTween;
};

}  // namespace hub
