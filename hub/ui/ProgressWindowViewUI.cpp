#include "hub/ui/ProgressWindowViewUI.h"

#include <algorithm>

#include "platform/tween/Tweens.h"

namespace hub {

void ProgressWindowViewUI::SetSliderMaxValue(float value) {
    if (auto* slider = _slider.Get()) slider->SetMaxValue(value);
}

void ProgressWindowViewUI::StopSlider() {
    if (_sliderTween) _sliderTween.Kill(false);
}

void ProgressWindowViewUI::FillSliderOver(float value, float duration) {
    auto* slider = _slider.Get();
    if (!slider) return;
    StopSlider();
    const platform::Handle<platform::Slider> target(slider);
    _sliderTween = platform::Tweens::To(
                       [target] { return target ? target->Value() : 0.0f; },
                       [target](float fill) {
                           if (auto* alive = target.Get()) alive->SetValue(fill);
                       },
                       std::max(value, MinimumFill), duration)
                       .SetEase(platform::Ease::Linear)
                       .SetTarget(*slider);
}

void ProgressWindowViewUI::OnDestroy() { StopSlider(); }

}  // namespace hub
