#include "framework/audio/AudioInstaller.h"

#include <string>

#include "framework/assets/ResourceManager.h"
#include "framework/audio/EngineAudioManager.h"
#include "platform/core/Exception.h"
#include "platform/scene/Resources.h"

namespace framework {

void AudioInstaller::ResetStatic() { _settings.reset(); }

void AudioInstaller::LoadDefaultSettingsFromResources() {
    auto loaded = ResourceManager().LoadAsset<AudioSettings>(ResourcesSettingsPath);
    if (!loaded)
        if (const auto text = platform::Resources::LoadText(ResourcesSettingsPath))
            loaded = AudioSettings::FromJson(*text);
    if (!loaded)
        throw platform::ArgumentNullException(
            std::string(ResourcesSettingsPath),
            "Can't load SO settings. Path to so: " + std::string(ResourcesSettingsPath));
    _settings = std::move(loaded);
}

std::shared_ptr<IAudioManager> AudioInstaller::EngineAudio(
    std::shared_ptr<IFactorySceneObjects> factory) {
    return std::make_shared<EngineAudioManager>(std::move(factory), _settings);
}

}  // namespace framework
