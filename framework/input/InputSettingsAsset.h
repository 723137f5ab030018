#pragma once

#include <memory>
#include <string_view>

#include "framework/input/InputSettings.h"

namespace framework {

// The settings asset of the input layer.
class InputSettingsAsset {
public:
    std::shared_ptr<InputSettings> inputSettings = std::make_shared<InputSettings>();

    // The asset file's JSON: {"inputSettings": {"inputResolution": {"x": 1280,
    // "y": 720}, "swipeMinimumDistance": 0.2, "directionThreshold": 0.9,
    // "maxSwipeTimeSeconds": 1}}; members left out keep their defaults.
    // FormatException for text that holds no such asset.
    static std::shared_ptr<InputSettingsAsset> FromJson(std::string_view text);
};

}  // namespace framework
