#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/EnumNames.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"

namespace platform {

enum class RenderMode : std::uint8_t {
    ScreenSpaceOverlay = 0,
    ScreenSpaceCamera = 1,
    WorldSpace = 2
};

template <>
struct EnumNames<RenderMode> {
    static constexpr std::array<std::pair<RenderMode, std::string_view>, 3> entries{{
        {RenderMode::ScreenSpaceOverlay, "ScreenSpaceOverlay"},
        {RenderMode::ScreenSpaceCamera, "ScreenSpaceCamera"},
        {RenderMode::WorldSpace, "WorldSpace"},
    }};
};

// The root of a UI tree. A root canvas in a screen-space mode covers the screen:
// its rectangle is the screen size divided by the scale factor, scaled back up,
// so world coordinates below it are screen pixels. Camera mode is laid out like
// overlay mode here (nothing is rendered); a world-space canvas is left where it is.
class Canvas : public Component {
public:
    static constexpr bool RequiresRectTransform = true;

    RenderMode GetRenderMode() const { return renderMode_; }
    void SetRenderMode(RenderMode mode);
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    // A nested canvas sorts on its own order only when this is set.
    bool OverrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool value) { overrideSorting_ = value; }
    float ScaleFactor() const { return scaleFactor_; }
    void SetScaleFactor(float factor);

    bool IsRootCanvas() const;
    Canvas& RootCanvas();
    // The order used to sort raycast hits: own order when root or overriding, else the parent
    // canvas's.
    int EffectiveSortingOrder() const;

    // Active root canvases of the loaded scenes, in hierarchy order.
    static std::vector<Canvas*> ActiveRootCanvases();

    std::string Describe() const override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnTransformParentChanged() override;

private:
    void FitToScreen();

    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    int sortingOrder_ = 0;
    bool overrideSorting_ = false;
    float scaleFactor_ = 1.0f;
    Subscription screenSubscription_ = 0;
};

}  // namespace platform
