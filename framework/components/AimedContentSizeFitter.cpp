#include "framework/components/AimedContentSizeFitter.h"

#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/LayoutUtility.h"

namespace framework {

using platform::DrivenTransformProperties;
using platform::LayoutRebuilder;
using platform::RectTransform;

RectTransform& AimedContentSizeFitter::SelfRect() {
    if (!_selfRect) _selfRect = GetRectTransform();
    return *_selfRect.Get();
}

void AimedContentSizeFitter::SetHorizontalFit(FitMode mode) {
    if (_horizontalFit == mode) return;
    _horizontalFit = mode;
    SetDirty();
}

void AimedContentSizeFitter::SetVerticalFit(FitMode mode) {
    if (_verticalFit == mode) return;
    _verticalFit = mode;
    SetDirty();
}

void AimedContentSizeFitter::SetLayoutHorizontal() {
    _tracker.Clear();
    HandleSelfFittingAlongAxis(0);
}

void AimedContentSizeFitter::SetLayoutVertical() { HandleSelfFittingAlongAxis(1); }

void AimedContentSizeFitter::HandleSelfFittingAlongAxis(int axis) {
    RectTransform* aimed = _aimedRect.Get();
    if (!aimed) return;
    const FitMode fit = axis == 0 ? _horizontalFit : _verticalFit;
    RectTransform& self = SelfRect();
    if (fit == FitMode::Unconstrained) {
        _tracker.Add(*this, self, DrivenTransformProperties::None);
        return;
    }
    _tracker.Add(*this, self,
                 axis == 0 ? DrivenTransformProperties::SizeDeltaX
                           : DrivenTransformProperties::SizeDeltaY);
    const float size = fit == FitMode::MinSize
                           ? platform::LayoutUtility::GetMinSize(*aimed, axis)
                           : platform::LayoutUtility::GetPreferredSize(*aimed, axis);
    self.SetSizeWithCurrentAnchors(static_cast<RectTransform::Axis>(axis), size);
}

void AimedContentSizeFitter::OnEnable() { SetDirty(); }

void AimedContentSizeFitter::OnDisable() {
    _tracker.Clear();
    LayoutRebuilder::MarkLayoutForRebuild(SelfRect());
}

void AimedContentSizeFitter::OnRectTransformDimensionsChange() { SetDirty(); }

void AimedContentSizeFitter::SetDirty() {
    if (!IsActiveAndEnabled()) return;
    LayoutRebuilder::MarkLayoutForRebuild(SelfRect());
}

}  // namespace framework
