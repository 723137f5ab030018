#include "platform/ui/LayoutGroup.h"

#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/LayoutUtility.h"

namespace platform {

void LayoutGroup::SetPadding(const RectOffset& padding) { SetProperty(padding_, padding); }

void LayoutGroup::SetChildAlignment(TextAnchor alignment) {
    SetProperty(childAlignment_, alignment);
}

RectTransform& LayoutGroup::SelfRect() const { return *GetRectTransform(); }

void LayoutGroup::OnCloned(const CloneMap& map) {
    for (RectTransform*& child : rectChildren_) child = map.Map(child);
}

void LayoutGroup::CalculateLayoutInputHorizontal() {
    rectChildren_.clear();
    for (SceneObject* child : Object().Children()) {
        RectTransform* rect = child->GetRectTransform();
        if (!rect || !child->ActiveInHierarchy()) continue;
        const auto ignorers = child->GetComponents<ILayoutIgnorer>();
        bool include = ignorers.empty();
        for (const ILayoutIgnorer* ignorer : ignorers)
            if (!ignorer->IgnoreLayout()) {
                include = true;
                break;
            }
        if (include) rectChildren_.push_back(rect);
    }
}

void LayoutGroup::SetLayoutInputForAxis(float min, float preferred, float flexible, int axis) {
    totalMin_[axis] = min;
    totalPreferred_[axis] = preferred;
    totalFlexible_[axis] = flexible;
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    const int anchor = static_cast<int>(childAlignment_);
    return axis == 0 ? static_cast<float>(anchor % 3) * 0.5f
                     : static_cast<float>(anchor / 3) * 0.5f;
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    const float padding =
        static_cast<float>(axis == 0 ? padding_.Horizontal() : padding_.Vertical());
    const float required = requiredSpaceWithoutPadding + padding;
    const float available = SelfRect().Rect().Size()[axis];
    const float surplus = available - required;
    return static_cast<float>(axis == 0 ? padding_.left : padding_.top) +
           surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size,
                                    float scaleFactor) {
    child.SetAnchorMin(Vector2::Up());
    child.SetAnchorMax(Vector2::Up());
    Vector2 sizeDelta = child.SizeDelta();
    sizeDelta[axis] = size;
    child.SetSizeDelta(sizeDelta);
    Vector2 position = child.AnchoredPosition();
    position[axis] = axis == 0 ? pos + size * child.Pivot()[axis] * scaleFactor
                               : -pos - size * (1.0f - child.Pivot()[axis]) * scaleFactor;
    child.SetAnchoredPosition(position);
}

void LayoutGroup::SetChildPositionAlongAxis(RectTransform& child, int axis, float pos,
                                            float scaleFactor) {
    child.SetAnchorMin(Vector2::Up());
    child.SetAnchorMax(Vector2::Up());
    const float size = child.SizeDelta()[axis];
    Vector2 position = child.AnchoredPosition();
    position[axis] = axis == 0 ? pos + size * child.Pivot()[axis] * scaleFactor
                               : -pos - size * (1.0f - child.Pivot()[axis]) * scaleFactor;
    child.SetAnchoredPosition(position);
}

void LayoutGroup::SetDirty() {
    if (IsActiveAndEnabled()) LayoutRebuilder::MarkLayoutForRebuild(SelfRect());
}

void LayoutGroup::OnEnable() { SetDirty(); }

void LayoutGroup::OnDisable() { LayoutRebuilder::MarkLayoutForRebuild(SelfRect()); }

void LayoutGroup::OnRectTransformDimensionsChange() {
    // Only a root group follows its own size; nested ones are laid out by their parent.
    const SceneObject* parent = Object().Parent();
    if (parent && !LayoutUtility::ActiveComponents<ILayoutGroup>(*parent).empty()) return;
    SetDirty();
}

void LayoutGroup::OnTransformChildrenChanged() { SetDirty(); }

}  // namespace platform
