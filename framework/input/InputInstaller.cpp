#include "framework/input/InputInstaller.h"

#include <string>

#include "framework/assets/ResourceManager.h"
#include "framework/input/InputManager.h"
#include "framework/input/InputSettingsAsset.h"
#include "platform/core/Exception.h"
#include "platform/scene/Resources.h"

namespace framework {

void InputInstaller::ResetStatic() { _settings.reset(); }

std::shared_ptr<InputSettings> InputInstaller::LoadDefaultSettingsFromResources() {
    auto asset = ResourceManager().LoadAsset<InputSettingsAsset>(ResourcesSettingsPath);
    if (!asset)
        if (const auto text = platform::Resources::LoadText(ResourcesSettingsPath))
            asset = InputSettingsAsset::FromJson(*text);
    if (!asset)
        throw platform::ArgumentNullException(
            std::string(ResourcesSettingsPath),
            "Can't load SO settings. Path to so: " + std::string(ResourcesSettingsPath));
    _settings = asset->inputSettings;
    return _settings;
}

std::shared_ptr<IInputManager> InputInstaller::Manager() {
    return std::make_shared<InputManager>();
}

std::shared_ptr<SwipeDetector> InputInstaller::Swipe(std::shared_ptr<IInputManager> manager) {
    return std::make_shared<SwipeDetector>(std::move(manager), _settings);
}

}  // namespace framework
