#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "framework/assets/StandardObjectsFactory.h"
#include "framework/audio/AudioSettings.h"
#include "framework/audio/EngineAudioManager.h"
#include "framework/audio/Source.h"
#include "framework/log/Log.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/Application.h"
#include "platform/engine/EngineLog.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/scene/SceneObject.h"
#include "tests/support/SceneScope.h"
#include "tests/support/ScopedLogCapture.h"
#include "tests/support/TempDir.h"

namespace audiofixture {

// Music goes to one mixer, effects and background to another; a second Sound
// entry shows that only the first entry of a channel counts.
inline constexpr const char* TwoMixers = R"({
  "AudioMixers": [
    {"name": "MusicMixer", "groups": ["Master", "Music"], "exposedParameters": {"MusicVolume": 0}},
    {"name": "EffectsMixer", "groups": ["Sound", "Ambience"],
     "exposedParameters": {"SoundVolume": 0, "BackgroundVolume": 0}}
  ],
  "Mixers": [
    {"mixer": "MusicMixer", "mixerGroup": "Music", "mixerType": "Music"},
    {"mixer": "EffectsMixer", "mixerGroup": "Sound", "mixerType": "Sound"},
    {"mixer": "MusicMixer", "mixerGroup": "Master", "mixerType": "Sound"},
    {"mixer": "EffectsMixer", "mixerGroup": "Ambience", "mixerType": "Background"}
  ]
})";

// A scene on a manual clock of 1/8 s frames, a preferences store in a
// temporary folder, the two-mixer settings and a captured log.
class AudioFixture : public ::testing::Test {
protected:
    static constexpr double FrameSeconds = 0.125;

    AudioFixture() {
        platform::PlayerPrefs::SetStorageFolder(prefs_.Path());
        framework::Log::ResetStatic();
        // The engine's first frame has no length; from the second on every frame is 1/8 s.
        scene_.Step(2);
    }

    std::shared_ptr<framework::EngineAudioManager> MakeManager() {
        return std::make_shared<framework::EngineAudioManager>(factory_, settings_);
    }

    static framework::Source& NewSource(const std::string& name = "Speaker") {
        return platform::SceneObject::Create(name).AddComponent<framework::Source>();
    }

    static std::shared_ptr<platform::AudioClip> Clip(const std::string& name, float length) {
        return std::make_shared<platform::AudioClip>(name, length);
    }

    void Step(int frames = 1) { scene_.Step(frames); }

    static std::string InternalErrorLine() {
        return "[" + platform::Application::Identifier() + "]critical Internal error";
    }

    testsupport::TempDir prefs_;
    testsupport::SceneScope scene_{FrameSeconds};
    testsupport::ScopedLogCapture log_;
    std::shared_ptr<framework::AudioSettings> settings_ =
        framework::AudioSettings::FromJson(TwoMixers);
    std::shared_ptr<framework::IFactorySceneObjects> factory_ =
        std::make_shared<framework::StandardObjectsFactory>();
};

}  // namespace audiofixture
