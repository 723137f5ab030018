#include "platform/ui/ContentSizeFitter.h"

#include "platform/scene/RectTransform.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/LayoutUtility.h"

namespace platform {

void ContentSizeFitter::SetHorizontalFit(FitMode mode) {
    if (horizontalFit_ == mode) return;
    horizontalFit_ = mode;
    SetDirty();
}

void ContentSizeFitter::SetVerticalFit(FitMode mode) {
    if (verticalFit_ == mode) return;
    verticalFit_ = mode;
    SetDirty();
}

void ContentSizeFitter::FitAlongAxis(int axis) {
    const FitMode mode = axis == 0 ? horizontalFit_ : verticalFit_;
    if (mode == FitMode::Unconstrained) return;
    RectTransform& rect = *GetRectTransform();
    const float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(rect, axis)
                                                : LayoutUtility::GetPreferredSize(rect, axis);
    rect.SetSizeWithCurrentAnchors(static_cast<RectTransform::Axis>(axis), size);
}

void ContentSizeFitter::SetDirty() {
    if (IsActiveAndEnabled()) LayoutRebuilder::MarkLayoutForRebuild(*GetRectTransform());
}

void ContentSizeFitter::OnDisable() { LayoutRebuilder::MarkLayoutForRebuild(*GetRectTransform()); }

}  // namespace platform
