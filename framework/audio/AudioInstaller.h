#pragma once

#include <memory>
#include <string_view>

#include "framework/assets/IFactorySceneObjects.h"
#include "framework/audio/AudioSettings.h"
#include "framework/audio/IAudioManager.h"

namespace framework {

// Loads the audio settings from the built-in resources and builds audio
// managers over them. Main thread only.
class AudioInstaller {
public:
    static constexpr std::string_view ResourcesSettingsPath = "Audio/AudioSettings";

    // Clears the settings; runs at the engine's earliest start-up stage.
    static void ResetStatic();
    // The AudioSettings registered under ResourcesSettingsPath, else the asset
    // file there (AudioSettings::FromJson), is kept. ArgumentNullException
    // "Can't load SO settings. Path to so: Audio/AudioSettings" when there is
    // neither (the kept settings stay as they were); FormatException for a file
    // that holds no settings.
    static void LoadDefaultSettingsFromResources();
    // The settings kept; none until loaded.
    static std::shared_ptr<AudioSettings> Settings() { return _settings; }

    // A new EngineAudioManager over `factory` and the kept settings; load them
    // first (ArgumentNullException otherwise).
    static std::shared_ptr<IAudioManager> EngineAudio(
        std::shared_ptr<IFactorySceneObjects> factory);

private:
    static inline std::shared_ptr<AudioSettings> _settings;
};

}  // namespace framework
