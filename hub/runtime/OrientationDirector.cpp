#include "hub/runtime/OrientationDirector.h"

#include "hub/catalog/GamePreviewModel.h"
#include "platform/scene/Screen.h"

namespace hub {

using platform::Screen;
using platform::ScreenOrientation;

OrientationDirector::OrientationDirector() : _defaultOrientation(Screen::Orientation()) {}

void OrientationDirector::UpdateDefaultValue() { _defaultOrientation = Screen::Orientation(); }

void OrientationDirector::UseDefaultOrientation() { Screen::SetOrientation(_defaultOrientation); }

ScreenOrientation OrientationDirector::UseGameOrientation(const GamePreviewModel& model) {
    const ScreenOrientation orientation = CorrectByDefaultValue(model.orientation);
    Screen::SetOrientation(orientation);
    return orientation;
}

ScreenOrientation OrientationDirector::CorrectByDefaultValue(ScreenOrientation targetOrientation) const {
    const bool samePortrait =
        Screen::IsPortraitFamily(_defaultOrientation) && Screen::IsPortraitFamily(targetOrientation);
    const bool sameLandscape =
        Screen::IsLandscapeFamily(_defaultOrientation) && Screen::IsLandscapeFamily(targetOrientation);
    return samePortrait || sameLandscape ? _defaultOrientation : targetOrientation;
}

}  // namespace hub
