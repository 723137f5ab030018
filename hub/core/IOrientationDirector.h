/*
 * Declares how callers pick a screen orientation: from a game's model, from a default value, or by
 * correcting a wanted one.
 */
#pragma once

#include "platform/engine/ScreenOrientation.h"

namespace hub {

// Used only by reference here, so a forward declaration is enough.
struct GamePreviewModel;

class IOrientationDirector {
public:
    virtual ~IOrientationDirector() = default;
    virtual void UpdateDefaultValue() = 0;
    virtual void UseDefaultOrientation() = 0;
    virtual platform::ScreenOrientation UseGameOrientation(const GamePreviewModel& model) = 0;
    virtual platform::ScreenOrientation CorrectByDefaultValue(
        platform::ScreenOrientation targetOrientation) const = 0;
};

}  // namespace hub
