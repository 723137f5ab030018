#pragma once

#include <memory>

#include "framework/windows/WindowSettings.h"

namespace framework {

// The settings asset of the built-in resources at "UI/WindowSettings".
struct WindowSettingsAsset {
    std::shared_ptr<WindowSettings> _defaultSettings;
};

}  // namespace framework
