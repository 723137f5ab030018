#include "framework/widgets/ScalingButton.h"

#include "platform/scene/Transform.h"
#include "platform/tween/Tweens.h"

namespace framework {

namespace {

constexpr float PressSeconds = 0.04f;
constexpr float OvershootSeconds = 0.08f;
constexpr float SettleSeconds = 0.06f;

}  // namespace

void ScalingButton::OnPointerDown(platform::PointerEventData&) {
    if (resaveOnDown) {
        const float rebased = GetTransform().LocalScale().x;
        const float shift = rebased - normalScale;
        downScale += shift;
        upScale += shift;
        normalScale = rebased;
        resaveOnDown = false;
    }
    StopScaling();
    ScaleTo(downScale, PressSeconds);
}

void ScalingButton::OnPointerUp(platform::PointerEventData&) {
    StopScaling();
    ScaleTo(upScale, OvershootSeconds);
    _scaleTween.OnComplete([this] {
        StopScaling();
        ScaleTo(normalScale, SettleSeconds);
    });
}

void ScalingButton::OnDestroy() { StopScaling(); }

void ScalingButton::StopScaling() {
    if (_scaleTween && _scaleTween.IsActive()) _scaleTween.Kill(false);
}

void ScalingButton::ScaleTo(float scale, float duration) {
    _scaleTween = platform::Tweens::Scale(GetTransform(), scale, duration).SetEase(platform::Ease::InOutCubic);
}

}  // namespace framework
