#pragma once

#include <vector>

#include "platform/scene/Component.h"
#include "platform/core/Math.h"
#include "platform/ui/LayoutInterfaces.h"
#include "platform/ui/TextAnchor.h"

namespace platform {

class RectTransform;

struct RectOffset {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;

    int Horizontal() const { return left + right; }
    int Vertical() const { return top + bottom; }
    friend bool operator==(const RectOffset&, const RectOffset&) = default;
};

// Base of the layout groups: lays out the active children that do not ignore
// layout, inside its padding, aligned by the child alignment. Also reports its
// own layout sizes (priority 0) so that groups nest.
class LayoutGroup : public Component, public ILayoutElement, public ILayoutGroup {
public:
    static constexpr bool RequiresRectTransform = true;

    const RectOffset& Padding() const { return padding_; }
    void SetPadding(const RectOffset& padding);
    TextAnchor ChildAlignment() const { return childAlignment_; }
    void SetChildAlignment(TextAnchor alignment);

    void CalculateLayoutInputHorizontal() override;
    float MinWidth() const override { return totalMin_[0]; }
    float PreferredWidth() const override { return totalPreferred_[0]; }
    float FlexibleWidth() const override { return totalFlexible_[0]; }
    float MinHeight() const override { return totalMin_[1]; }
    float PreferredHeight() const override { return totalPreferred_[1]; }
    float FlexibleHeight() const override { return totalFlexible_[1]; }
    int LayoutPriority() const override { return 0; }

protected:
    const std::vector<RectTransform*>& RectChildren() const { return rectChildren_; }
    void OnCloned(const CloneMap& map) override;
    RectTransform& SelfRect() const;
    float TotalMinSize(int axis) const { return totalMin_[axis]; }
    float TotalPreferredSize(int axis) const { return totalPreferred_[axis]; }
    float TotalFlexibleSize(int axis) const { return totalFlexible_[axis]; }
    void SetLayoutInputForAxis(float min, float preferred, float flexible, int axis);
    // Where content of the given size starts along the axis (from the left or the top).
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    float GetAlignmentOnAxis(int axis) const;
    // Places a child from the parent's top-left corner, sizing it too.
    void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size,
                           float scaleFactor = 1);
    // Places a child keeping its size.
    void SetChildPositionAlongAxis(RectTransform& child, int axis, float pos,
                                   float scaleFactor = 1);
    void SetDirty();

    void OnEnable() override;
    void OnDisable() override;
    void OnRectTransformDimensionsChange() override;
    void OnTransformChildrenChanged() override;

    template <typename T>
    void SetProperty(T& field, const T& value) {
        if (field == value) return;
        field = value;
        SetDirty();
    }

private:
    RectOffset padding_;
    TextAnchor childAlignment_ = TextAnchor::UpperLeft;
    std::vector<RectTransform*> rectChildren_;
    Vector2 totalMin_;
    Vector2 totalPreferred_;
    Vector2 totalFlexible_;
};

}  // namespace platform
