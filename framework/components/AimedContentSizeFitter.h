#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "platform/core/EnumNames.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/DrivenRectTransformTracker.h"
#include "platform/ui/LayoutInterfaces.h"

namespace framework {

// Sizes its own rectangle from the layout sizes of another one, the aimed
// rectangle: its minimum or preferred width and height, axis by axis,
// keeping the own rectangle's anchors.
class AimedContentSizeFitter : public platform::Component, public platform::ILayoutSelfController {
public:
    enum class FitMode : std::int32_t { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };

    static constexpr bool RequiresRectTransform = true;

    FitMode horizontalFit() const { return _horizontalFit; }
    // A changed mode asks for a layout rebuild.
    void SetHorizontalFit(FitMode mode);
    FitMode verticalFit() const { return _verticalFit; }
    void SetVerticalFit(FitMode mode);

    platform::RectTransform* AimedRect() const { return _aimedRect.Get(); }
    void SetAimedRect(platform::RectTransform* rect) { _aimedRect = rect; }

    // The axes of the own rectangle that this component drives.
    const platform::DrivenRectTransformTracker& Tracker() const { return _tracker; }

    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnRectTransformDimensionsChange() override;

private:
    platform::RectTransform& SelfRect();
    void HandleSelfFittingAlongAxis(int axis);
    void SetDirty();

    FitMode _horizontalFit = FitMode::Unconstrained;
    FitMode _verticalFit = FitMode::Unconstrained;
    platform::Handle<platform::RectTransform> _aimedRect;
    platform::Handle<platform::RectTransform> _selfRect;
    platform::DrivenRectTransformTracker _tracker;
};

}  // namespace framework

template <>
struct platform::EnumNames<framework::AimedContentSizeFitter::FitMode> {
    using FitMode = framework::AimedContentSizeFitter::FitMode;
    static constexpr std::array<std::pair<FitMode, std::string_view>, 3> entries{{
        {FitMode::Unconstrained, "Unconstrained"},
        {FitMode::MinSize, "MinSize"},
        {FitMode::PreferredSize, "PreferredSize"},
    }};
};
