#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "platform/scene/RectTransform.h"
#include "platform/ui/LayoutUtility.h"

namespace platform {

HorizontalOrVerticalLayoutGroup::ChildSizes HorizontalOrVerticalLayoutGroup::GetChildSizes(
    const RectTransform& child, int axis) const {
    ChildSizes sizes{};
    if (!controlSize_[axis]) {
        sizes.min = child.SizeDelta()[axis];
        sizes.preferred = sizes.min;
        sizes.flexible = 0;
    } else {
        sizes.min = LayoutUtility::GetMinSize(child, axis);
        sizes.preferred = LayoutUtility::GetPreferredSize(child, axis);
        sizes.flexible = LayoutUtility::GetFlexibleSize(child, axis);
    }
    if (forceExpand_[axis]) sizes.flexible = std::max(sizes.flexible, 1.0f);
    return sizes;
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    const float padding =
        static_cast<float>(axis == 0 ? Padding().Horizontal() : Padding().Vertical());
    float totalMin = padding;
    float totalPreferred = padding;
    float totalFlexible = 0;
    const bool alongOtherAxis = isVertical ^ (axis == 1);
    for (const RectTransform* child : RectChildren()) {
        ChildSizes s = GetChildSizes(*child, axis);
        if (useScale_[axis]) {
            const float scale = child->LocalScale()[axis];
            s.min *= scale;
            s.preferred *= scale;
            s.flexible *= scale;
        }
        if (alongOtherAxis) {
            totalMin = std::max(s.min + padding, totalMin);
            totalPreferred = std::max(s.preferred + padding, totalPreferred);
            totalFlexible = std::max(s.flexible, totalFlexible);
        } else {
            totalMin += s.min + spacing_;
            totalPreferred += s.preferred + spacing_;
            totalFlexible += s.flexible;
        }
    }
    if (!alongOtherAxis && !RectChildren().empty()) {
        totalMin -= spacing_;
        totalPreferred -= spacing_;
    }
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    const float size = SelfRect().Rect().Size()[axis];
    const float padding =
        static_cast<float>(axis == 0 ? Padding().Horizontal() : Padding().Vertical());
    const float alignment = GetAlignmentOnAxis(axis);
    const bool alongOtherAxis = isVertical ^ (axis == 1);
    std::vector<RectTransform*> children = RectChildren();
    if (reverse_) std::reverse(children.begin(), children.end());

    if (alongOtherAxis) {
        const float innerSize = size - padding;
        for (RectTransform* child : children) {
            const ChildSizes s = GetChildSizes(*child, axis);
            const float scale = useScale_[axis] ? child->LocalScale()[axis] : 1.0f;
            const float required =
                Mathf::Clamp(innerSize, s.min, s.flexible > 0 ? size : s.preferred);
            const float start = GetStartOffset(axis, required * scale);
            if (controlSize_[axis]) {
                SetChildAlongAxis(*child, axis, start, required, scale);
            } else {
                const float offsetInCell = (required - child->SizeDelta()[axis]) * alignment;
                SetChildPositionAlongAxis(*child, axis, start + offsetInCell, scale);
            }
        }
        return;
    }

    float pos = static_cast<float>(axis == 0 ? Padding().left : Padding().top);
    float flexibleMultiplier = 0;
    const float surplus = size - TotalPreferredSize(axis);
    if (surplus > 0) {
        if (TotalFlexibleSize(axis) == 0)
            pos = GetStartOffset(axis, TotalPreferredSize(axis) - padding);
        else
            flexibleMultiplier = surplus / TotalFlexibleSize(axis);
    }
    float minMaxLerp = 0;
    if (TotalMinSize(axis) != TotalPreferredSize(axis))
        minMaxLerp = Mathf::Clamp01((size - TotalMinSize(axis)) /
                                    (TotalPreferredSize(axis) - TotalMinSize(axis)));
    for (RectTransform* child : children) {
        const ChildSizes s = GetChildSizes(*child, axis);
        const float scale = useScale_[axis] ? child->LocalScale()[axis] : 1.0f;
        float childSize = Mathf::Lerp(s.min, s.preferred, minMaxLerp);
        childSize += s.flexible * flexibleMultiplier;
        if (controlSize_[axis]) {
            SetChildAlongAxis(*child, axis, pos, childSize, scale);
        } else {
            const float offsetInCell = (childSize - child->SizeDelta()[axis]) * alignment;
            SetChildPositionAlongAxis(*child, axis, pos + offsetInCell, scale);
        }
        pos += childSize * scale + spacing_;
    }
}

}  // namespace platform
