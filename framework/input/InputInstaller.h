#pragma once

#include <memory>
#include <string_view>

#include "framework/input/IInputManager.h"
#include "framework/input/InputSettings.h"
#include "framework/input/SwipeDetector.h"

namespace framework {

// Loads the input settings from the built-in resources and builds the input
// manager and swipe detectors. Main thread only.
class InputInstaller {
public:
    static constexpr std::string_view ResourcesSettingsPath = "InputSettings";

    // Clears the settings; runs at the engine's earliest start-up stage.
    static void ResetStatic();
    // The InputSettingsAsset registered under ResourcesSettingsPath, else the
    // asset file there (InputSettingsAsset::FromJson): its settings are kept
    // and returned. ArgumentNullException "Can't load SO settings. Path to so:
    // InputSettings" when there is neither; FormatException for a file that
    // holds no asset.
    static std::shared_ptr<InputSettings> LoadDefaultSettingsFromResources();
    // The settings kept; none until loaded.
    static std::shared_ptr<InputSettings> Settings() { return _settings; }

    static std::shared_ptr<IInputManager> Manager();
    // A detector over `manager` and the kept settings; load them first
    // (ArgumentNullException otherwise).
    static std::shared_ptr<SwipeDetector> Swipe(std::shared_ptr<IInputManager> manager);

private:
    static inline std::shared_ptr<InputSettings> _settings;
};

}  // namespace framework
