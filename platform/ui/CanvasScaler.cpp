#include "platform/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/SceneObject.h"
#include "platform/scene/Screen.h"
#include "platform/ui/Canvas.h"

namespace platform {

void CanvasScaler::SetUiScaleMode(ScaleMode mode) {
    mode_ = mode;
    Apply();
}

void CanvasScaler::SetScaleFactor(float factor) {
    scaleFactor_ = std::max(0.01f, factor);
    Apply();
}

void CanvasScaler::SetReferenceResolution(Vector2 resolution) {
    referenceResolution_ = resolution;
    Apply();
}

void CanvasScaler::SetScreenMatchMode(ScreenMatchMode mode) {
    matchMode_ = mode;
    Apply();
}

void CanvasScaler::SetMatchWidthOrHeight(float match) {
    match_ = Mathf::Clamp01(match);
    Apply();
}

float CanvasScaler::ComputeScaleFactor() const {
    if (mode_ == ScaleMode::ConstantPixelSize) return scaleFactor_;
    const float width = static_cast<float>(Screen::Width());
    const float height = static_cast<float>(Screen::Height());
    if (referenceResolution_.x <= 0.0f || referenceResolution_.y <= 0.0f) return 1.0f;
    const float byWidth = width / referenceResolution_.x;
    const float byHeight = height / referenceResolution_.y;
    switch (matchMode_) {
        case ScreenMatchMode::Expand:
            return std::min(byWidth, byHeight);
        case ScreenMatchMode::Shrink:
            return std::max(byWidth, byHeight);
        case ScreenMatchMode::MatchWidthOrHeight:
            break;
    }
    const float logAverage = Mathf::LerpUnclamped(std::log2(byWidth), std::log2(byHeight), match_);
    return std::pow(2.0f, logAverage);
}

void CanvasScaler::OnEnable() {
    screenSubscription_ = Screen::Changed().Add([this] { Apply(); });
    Apply();
}

void CanvasScaler::OnDisable() {
    Screen::Changed().Remove(screenSubscription_);
    if (auto* canvas = GetComponent<Canvas>()) canvas->SetScaleFactor(1.0f);
}

void CanvasScaler::Apply() {
    if (!IsActiveAndEnabled()) return;
    if (auto* canvas = GetComponent<Canvas>()) canvas->SetScaleFactor(ComputeScaleFactor());
}

}  // namespace platform
