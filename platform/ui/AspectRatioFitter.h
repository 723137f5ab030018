#pragma once

#include <cstdint>

#include "platform/scene/Component.h"

namespace platform {

class RectTransform;

// Keeps its rectangle at a width-to-height ratio: one side follows the other,
// or the rectangle fits inside (or covers) its parent's rectangle. A ratio that
// is not positive leaves the rectangle as it is.
class AspectRatioFitter : public Component {
public:
    enum class AspectMode : std::uint8_t {
        None = 0,
        WidthControlsHeight = 1,
        HeightControlsWidth = 2,
        FitInParent = 3,
        EnvelopeParent = 4,
    };

    static constexpr bool RequiresRectTransform = true;

    AspectMode GetAspectMode() const { return aspectMode_; }
    void SetAspectMode(AspectMode mode);
    float AspectRatio() const { return aspectRatio_; }
    void SetAspectRatio(float ratio);

protected:
    void OnEnable() override { UpdateRect(); }
    void OnRectTransformDimensionsChange() override { UpdateRect(); }

private:
    void UpdateRect();

    AspectMode aspectMode_ = AspectMode::None;
    float aspectRatio_ = 1.0f;
    bool updating_ = false;
};

}  // namespace platform
