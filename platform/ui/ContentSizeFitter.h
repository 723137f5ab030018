#pragma once

#include <cstdint>

#include "platform/scene/Component.h"
#include "platform/ui/LayoutInterfaces.h"

namespace platform {

// Sizes its own rectangle to its layout's minimum or preferred size, keeping the anchors.
class ContentSizeFitter : public Component, public ILayoutSelfController {
public:
    enum class FitMode : std::uint8_t { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };

    static constexpr bool RequiresRectTransform = true;

    FitMode HorizontalFit() const { return horizontalFit_; }
    void SetHorizontalFit(FitMode mode);
    FitMode VerticalFit() const { return verticalFit_; }
    void SetVerticalFit(FitMode mode);

    void SetLayoutHorizontal() override { FitAlongAxis(0); }
    void SetLayoutVertical() override { FitAlongAxis(1); }

protected:
    void OnEnable() override { SetDirty(); }
    void OnDisable() override;
    void OnRectTransformDimensionsChange() override { SetDirty(); }

private:
    void FitAlongAxis(int axis);
    void SetDirty();

    FitMode horizontalFit_ = FitMode::Unconstrained;
    FitMode verticalFit_ = FitMode::Unconstrained;
};

}  // namespace platform
