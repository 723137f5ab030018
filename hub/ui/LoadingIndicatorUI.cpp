#include "hub/ui/LoadingIndicatorUI.h"

#include "platform/scene/SceneObject.h"
#include "platform/tween/Tweens.h"

namespace hub {

namespace {

platform::Tween FillTo(const platform::Handle<platform::Image>& image, float amount) {
    return platform::Tweens::To([image] { return image ? image->FillAmount() : 0.0f; },
                                [image](float value) {
                                    if (auto* alive = image.Get()) alive->SetFillAmount(value);
                                },
                                amount, LoadingIndicatorUI::HalfCycle)
        .SetEase(platform::Ease::InOutSine);
}

}  // namespace

void LoadingIndicatorUI::Awake() {
    Object().SetActive(false);
    if (auto* image = fillImage.Get()) image->SetFillAmount(0);
}

void LoadingIndicatorUI::Show() {
    if (Object().ActiveSelf()) return;
    Object().SetActive(true);
    StartFillAnimation();
}

void LoadingIndicatorUI::Hide() {
    if (!Object().ActiveSelf()) return;
    StopFillAnimation();
    Object().SetActive(false);
}

void LoadingIndicatorUI::StartFillAnimation() {
    const auto image = fillImage;
    const auto clockwise = [image](bool value) {
        return [image, value] {
            if (auto* alive = image.Get()) alive->SetFillClockwise(value);
        };
    };
    fillTween = platform::Tweens::CreateSequence();
    fillTween.AppendCallback(clockwise(true))
        .Append(FillTo(image, 1))
        .AppendCallback(clockwise(false))
        .Append(FillTo(image, 0));
    fillTween.SetLoops(-1, platform::LoopType::Restart).SetTarget(*this);
}

void LoadingIndicatorUI::StopFillAnimation() {
    if (fillTween) fillTween.Kill(false);
    if (auto* image = fillImage.Get()) image->SetFillAmount(0);
}

}  // namespace hub
