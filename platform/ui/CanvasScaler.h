#pragma once

#include <cstdint>

#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/core/Math.h"

namespace platform {

// Sets the scale factor of the canvas on the same object from the screen size.
class CanvasScaler : public Component {
public:
    enum class ScaleMode : std::uint8_t { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };
    enum class ScreenMatchMode : std::uint8_t { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };

    static constexpr bool RequiresRectTransform = true;

    ScaleMode UiScaleMode() const { return mode_; }
    void SetUiScaleMode(ScaleMode mode);
    // Constant pixel size mode.
    float ScaleFactor() const { return scaleFactor_; }
    void SetScaleFactor(float factor);
    // Scale with screen size mode.
    Vector2 ReferenceResolution() const { return referenceResolution_; }
    void SetReferenceResolution(Vector2 resolution);
    ScreenMatchMode GetScreenMatchMode() const { return matchMode_; }
    void SetScreenMatchMode(ScreenMatchMode mode);
    // 0 keeps the width, 1 the height; blended logarithmically in between.
    float MatchWidthOrHeight() const { return match_; }
    void SetMatchWidthOrHeight(float match);

    // The factor for the current screen.
    float ComputeScaleFactor() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Apply();

    ScaleMode mode_ = ScaleMode::ConstantPixelSize;
    float scaleFactor_ = 1.0f;
    Vector2 referenceResolution_{800.0f, 600.0f};
    ScreenMatchMode matchMode_ = ScreenMatchMode::MatchWidthOrHeight;
    float match_ = 0.0f;
    Subscription screenSubscription_ = 0;
};

}  // namespace platform
