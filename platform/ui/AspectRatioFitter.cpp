#include "platform/ui/AspectRatioFitter.h"

#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneObject.h"

namespace platform {

void AspectRatioFitter::SetAspectMode(AspectMode mode) {
    aspectMode_ = mode;
    UpdateRect();
}

void AspectRatioFitter::SetAspectRatio(float ratio) {
    aspectRatio_ = ratio;
    UpdateRect();
}

void AspectRatioFitter::UpdateRect() {
    auto* rect = GetRectTransform();
    if (updating_ || !rect || !IsActiveAndEnabled() || !(aspectRatio_ > 0)) return;
    updating_ = true;
    const Vector2 own = rect->Rect().Size();
    switch (aspectMode_) {
        case AspectMode::None:
            break;
        case AspectMode::WidthControlsHeight:
            rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, own.x / aspectRatio_);
            break;
        case AspectMode::HeightControlsWidth:
            rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, own.y * aspectRatio_);
            break;
        case AspectMode::FitInParent:
        case AspectMode::EnvelopeParent: {
            const auto* parent = Object().Parent();
            const auto* parentRect = parent ? parent->GetRectTransform() : nullptr;
            const Vector2 area = parentRect ? parentRect->Rect().Size() : Vector2::Zero();
            const bool fit = aspectMode_ == AspectMode::FitInParent;
            Vector2 size{area.x, area.x / aspectRatio_};
            if (fit ? size.y > area.y : size.y < area.y) size = {area.y * aspectRatio_, area.y};
            rect->SetAnchorMin({0, 0});
            rect->SetAnchorMax({1, 1});
            rect->SetAnchoredPosition({0, 0});
            rect->SetSizeDelta({size.x - area.x, size.y - area.y});
            break;
        }
    }
    updating_ = false;
}

}  // namespace platform
