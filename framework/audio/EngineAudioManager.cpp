#include "framework/audio/EngineAudioManager.h"

#include <algorithm>

#include <fmt/format.h>

#include "framework/log/GameData.h"
#include "framework/log/Log.h"
#include "platform/core/Exception.h"
#include "platform/engine/Application.h"
#include "platform/scene/SceneObject.h"

namespace framework {

EngineAudioManager::EngineAudioManager(std::shared_ptr<IFactorySceneObjects> factory,
                                       std::shared_ptr<const AudioSettings> audioSettings)
    : _audioSettings(std::move(audioSettings)) {
    if (!factory) throw platform::ArgumentNullException("factory");
    if (!_audioSettings) throw platform::ArgumentNullException("audioSettings");
    _sounds.reserve(InitialSoundCapacity);
    platform::SceneObject& root = factory->InstantiateEmpty();
    auto& listener =
        factory->InstantiateAndAddNewComponent<platform::AudioListener>(&root.GetTransform());
    _listener = listener;
    platform::SceneObject& sources = factory->InstantiateEmpty(&root.GetTransform());
    _audioRoot = sources.GetTransform();
    if (!platform::Application::IsEditor()) return;
    root.SetName(GameData::Identifier() + ".Audio");
    listener.Object().SetName("[Listener]");
    sources.SetName("[Audio]");
}

bool EngineAudioManager::SoundEnabled() { return _saveSound.Value(); }

void EngineAudioManager::SetSoundEnabled(bool enabled) {
    _saveSound.SetValue(enabled);
    SetMixerVolume(ChanelType::Sound, enabled);
}

bool EngineAudioManager::MusicEnabled() { return _saveMusic.Value(); }

void EngineAudioManager::SetMusicEnabled(bool enabled) {
    _saveMusic.SetValue(enabled);
    SetMixerVolume(ChanelType::Music, enabled);
}

const AudioMixerData& EngineAudioManager::MixerData(ChanelType type) const {
    const auto& mixers = _audioSettings->Mixers();
    const auto found =
        std::find_if(mixers.begin(), mixers.end(),
                     [type](const AudioMixerData& data) { return data.mixerType == type; });
    if (found == mixers.end() || !found->mixerGroup)
        throw platform::InvalidOperationException(
            "The audio settings have no mixer group for the channel " + platform::ToString(type) +
            ".");
    return *found;
}

void EngineAudioManager::SetMixerVolume(ChanelType type, bool enabled) {
    MixerData(type).mixerGroup->Mixer().SetFloat(fmt::format("{0}Volume", platform::ToString(type)),
                                                 enabled ? OnVolume : OffVolume);
}

std::shared_ptr<AudioSound> EngineAudioManager::Play(const Sound& settings,
                                                     std::shared_ptr<platform::AudioClip> clip,
                                                     Source& source, bool loop, ChanelType type) {
    Sound sound;
    sound.SetClip(std::move(clip));
    sound.SetLoop(loop);
    sound.SetCustomOutput(MixerData(type).mixerGroup);
    settings.CloneSettingsTo(sound);
    source.GetTransform().SetParent(_audioRoot.Get());
    auto audioSound = AudioSound::Start(sound, source, weak_from_this());
    _sounds.insert(audioSound);
    return audioSound;
}

std::shared_ptr<AudioSound> EngineAudioManager::Play(const Sound& sound, Source& source, bool loop,
                                                     ChanelType type) {
    return Play(sound, sound.Clip(), source, loop, type);
}

bool EngineAudioManager::Stop(AudioSound& audioSound) {
    const auto found =
        std::find_if(_sounds.begin(), _sounds.end(),
                     [&audioSound](const auto& held) { return held.get() == &audioSound; });
    if (found == _sounds.end()) {
        Log::InternalError();
        return false;
    }
    _sounds.erase(found);
    return true;
}

void EngineAudioManager::SetAudioListenerWorldPosition(platform::Vector3 position) {
    if (platform::AudioListener* listener = _listener.Get())
        listener->GetTransform().SetPosition(position);
}

}  // namespace framework
