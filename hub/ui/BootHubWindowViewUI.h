#pragma once

#include "hub/ui/ProgressWindowViewUI.h"

namespace hub {

// The boot window: one progress bar whose fill speed the boot state chooses.
class BootHubWindowViewUI : public ProgressWindowViewUI {
public:
    static constexpr float SlowDuration = 10.0f;
    static constexpr float FastDuration = 0.5f;

    void SmoothFillSlider(float value) { FillSliderOver(value, _sliderDuration); }
    void SetSliderSlowSpeed() { _sliderDuration = SlowDuration; }
    void SetSliderFastSpeed() { _sliderDuration = FastDuration; }

    float SliderDuration() const { return _sliderDuration; }

private:
    float _sliderDuration = FastDuration;
};

}  // namespace hub
