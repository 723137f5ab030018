#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/LayoutInterfaces.h"

namespace platform {

// Overrides the layout sizes of its object (priority 1, above graphics and
// groups); a negative value leaves that size to the others.
class LayoutElement : public Component, public ILayoutElement, public ILayoutIgnorer {
public:
    static constexpr bool RequiresRectTransform = true;

    bool IgnoreLayout() const override { return ignoreLayout_; }
    void SetIgnoreLayout(bool value);
    float MinWidth() const override { return minWidth_; }
    void SetMinWidth(float value);
    float MinHeight() const override { return minHeight_; }
    void SetMinHeight(float value);
    float PreferredWidth() const override { return preferredWidth_; }
    void SetPreferredWidth(float value);
    float PreferredHeight() const override { return preferredHeight_; }
    void SetPreferredHeight(float value);
    float FlexibleWidth() const override { return flexibleWidth_; }
    void SetFlexibleWidth(float value);
    float FlexibleHeight() const override { return flexibleHeight_; }
    void SetFlexibleHeight(float value);
    int LayoutPriority() const override { return layoutPriority_; }
    void SetLayoutPriority(int value);

    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnTransformParentChanged() override;

private:
    void SetDirty();

    bool ignoreLayout_ = false;
    float minWidth_ = -1;
    float minHeight_ = -1;
    float preferredWidth_ = -1;
    float preferredHeight_ = -1;
    float flexibleWidth_ = -1;
    float flexibleHeight_ = -1;
    int layoutPriority_ = 1;
};

}  // namespace platform
