#pragma once

#include <array>

#include "platform/ui/LayoutGroup.h"

namespace platform {

// Lays children out in a row or a column. Controlled sizes come from the
// children's layout sizes (min, then towards preferred, then shares of the
// flexible rest); force-expand gives every child at least flexibility 1.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float Spacing() const { return spacing_; }
    void SetSpacing(float spacing) { SetProperty(spacing_, spacing); }
    bool ChildForceExpandWidth() const { return forceExpand_[0]; }
    void SetChildForceExpandWidth(bool value) { SetProperty(forceExpand_[0], value); }
    bool ChildForceExpandHeight() const { return forceExpand_[1]; }
    void SetChildForceExpandHeight(bool value) { SetProperty(forceExpand_[1], value); }
    bool ChildControlWidth() const { return controlSize_[0]; }
    void SetChildControlWidth(bool value) { SetProperty(controlSize_[0], value); }
    bool ChildControlHeight() const { return controlSize_[1]; }
    void SetChildControlHeight(bool value) { SetProperty(controlSize_[1], value); }
    bool ChildScaleWidth() const { return useScale_[0]; }
    void SetChildScaleWidth(bool value) { SetProperty(useScale_[0], value); }
    bool ChildScaleHeight() const { return useScale_[1]; }
    void SetChildScaleHeight(bool value) { SetProperty(useScale_[1], value); }
    bool ReverseArrangement() const { return reverse_; }
    void SetReverseArrangement(bool value) { SetProperty(reverse_, value); }

protected:
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    struct ChildSizes {
        float min;
        float preferred;
        float flexible;
    };
    ChildSizes GetChildSizes(const RectTransform& child, int axis) const;

    float spacing_ = 0;
    std::array<bool, 2> forceExpand_{true, true};
    std::array<bool, 2> controlSize_{true, true};
    std::array<bool, 2> useScale_{false, false};
    bool reverse_ = false;
};

}  // namespace platform
