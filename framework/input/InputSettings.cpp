#include "framework/input/InputSettings.h"

#include <algorithm>

#include "platform/scene/Screen.h"

namespace framework {

float InputSettings::SwipeMinimumDistance() const {
    const auto screen =
        static_cast<float>(std::min(platform::Screen::Width(), platform::Screen::Height()));
    return swipeMinimumDistance * screen / std::min(inputResolution.x, inputResolution.y);
}

}  // namespace framework
