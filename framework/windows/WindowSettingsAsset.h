#pragma once

#include <memory>
#include <string_view>

#include "framework/windows/WindowSettings.h"

namespace framework {

// The settings asset of the built-in resources at "UI/WindowSettings". The
// file of that name under the resources folder is registered as the asset
// before the first scene loads.
struct WindowSettingsAsset {
    std::shared_ptr<WindowSettings> _defaultSettings;

    // {"_defaultSettings": {"_moveDuration": 0.5, "_openType": "OutCubic",
    //  "_bouncedOpen": {"_duration": 0.4, "_ease": "OutBack"}, ...}}; a field
    // left out keeps its default. Malformed: FormatException.
    static std::shared_ptr<WindowSettingsAsset> FromJson(std::string_view json);
    // Registers the asset from its file; a missing file registers nothing and
    // a malformed one is reported with a warning.
    static void RegisterFromResources();
};

}  // namespace framework
