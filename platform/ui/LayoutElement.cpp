#include "platform/ui/LayoutElement.h"

#include "platform/scene/RectTransform.h"
#include "platform/ui/LayoutRebuilder.h"

namespace platform {

namespace {

template <typename T>
bool Change(T& field, T value) {
    if (field == value) return false;
    field = value;
    return true;
}

}  // namespace

void LayoutElement::SetDirty() {
    if (IsActiveAndEnabled()) LayoutRebuilder::MarkLayoutForRebuild(*GetRectTransform());
}

void LayoutElement::SetIgnoreLayout(bool value) {
    if (Change(ignoreLayout_, value)) SetDirty();
}

void LayoutElement::SetMinWidth(float value) {
    if (Change(minWidth_, value)) SetDirty();
}

void LayoutElement::SetMinHeight(float value) {
    if (Change(minHeight_, value)) SetDirty();
}

void LayoutElement::SetPreferredWidth(float value) {
    if (Change(preferredWidth_, value)) SetDirty();
}

void LayoutElement::SetPreferredHeight(float value) {
    if (Change(preferredHeight_, value)) SetDirty();
}

void LayoutElement::SetFlexibleWidth(float value) {
    if (Change(flexibleWidth_, value)) SetDirty();
}

void LayoutElement::SetFlexibleHeight(float value) {
    if (Change(flexibleHeight_, value)) SetDirty();
}

void LayoutElement::SetLayoutPriority(int value) {
    if (Change(layoutPriority_, value)) SetDirty();
}

void LayoutElement::OnEnable() { SetDirty(); }

void LayoutElement::OnDisable() { LayoutRebuilder::MarkLayoutForRebuild(*GetRectTransform()); }

void LayoutElement::OnTransformParentChanged() { SetDirty(); }

}  // namespace platform
