#include "framework/localization/LocalizationInstaller.h"

#include <string>

#include "framework/localization/LocalizationManager.h"
#include "platform/core/Exception.h"
#include "platform/scene/Resources.h"

namespace framework {

void LocalizationInstaller::ResetStaticValues() { settings.reset(); }

void LocalizationInstaller::LoadDefaultSettingsFromResources() {
    std::shared_ptr<const LocalizationSettings> loaded =
        platform::Resources::LoadAsset<LocalizationSettings>(ResourcesSettingsPath);
    if (!loaded) {
        if (const auto text = platform::Resources::LoadText(ResourcesSettingsPath))
            loaded = std::make_shared<const LocalizationSettings>(
                LocalizationSettings::FromJson(*text));
    }
    if (!loaded)
        throw platform::ArgumentNullException(
            std::string(ResourcesSettingsPath),
            "Can't load SO settings. Path to so: " + std::string(ResourcesSettingsPath));
    settings = std::move(loaded);
}

std::shared_ptr<ILocalizationManager> LocalizationInstaller::Manager() {
    return std::make_shared<LocalizationManager>(settings);
}

}  // namespace framework
