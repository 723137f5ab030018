#pragma once

#include "hub/core/IOrientationDirector.h"

namespace hub {

// Keeps the hub's own orientation: a game of the hub's family of orientations
// gets the hub's exact one, a game of the other family turns the screen.
class OrientationDirector final : public IOrientationDirector {
public:
    OrientationDirector();

    void UpdateDefaultValue() override;
    void UseDefaultOrientation() override;
    platform::ScreenOrientation UseGameOrientation(const GamePreviewModel& model) override;
    platform::ScreenOrientation CorrectByDefaultValue(
        platform::ScreenOrientation targetOrientation) const override;

private:
    platform::ScreenOrientation _defaultOrientation;
};

}  // namespace hub
