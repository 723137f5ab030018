#pragma once

#include <memory>
#include <string_view>

#include "framework/localization/ILocalizationManager.h"
#include "framework/localization/LocalizationSettings.h"

namespace framework {

// Loads the localization settings from the built-in resources and builds
// managers over them. Main thread only.
class LocalizationInstaller {
public:
    static constexpr std::string_view ResourcesSettingsPath = "Localization/LocalizationSettings";

    // None until loaded; cleared at the engine's earliest start-up stage.
    static inline std::shared_ptr<const LocalizationSettings> settings;

    static void ResetStaticValues();
    // The settings object registered under ResourcesSettingsPath, else the
    // settings asset file there (LocalizationSettings::FromJson).
    // ArgumentNullException when there is neither; FormatException for a file
    // that holds no settings.
    static void LoadDefaultSettingsFromResources();
    // A new manager over `settings`; load them first (ArgumentNullException otherwise).
    static std::shared_ptr<ILocalizationManager> Manager();
};

}  // namespace framework
