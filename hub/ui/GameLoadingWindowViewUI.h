#pragma once

#include "hub/ui/ProgressWindowViewUI.h"

namespace hub {

// The game-loading window: one progress bar with a fixed fill duration.
class GameLoadingWindowViewUI : public ProgressWindowViewUI {
public:
    static constexpr float FillDuration = 1.0f;

    void FillSlider(float value) { FillSliderOver(value, FillDuration); }
};

}  // namespace hub
