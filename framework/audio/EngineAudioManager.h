#pragma once

#include <cstddef>
#include <memory>
#include <string_view>
#include <unordered_set>

#include "framework/assets/IFactorySceneObjects.h"
#include "framework/audio/AudioSettings.h"
#include "framework/audio/AudioSound.h"
#include "framework/audio/IAudioManager.h"
#include "framework/preferences/BoolSavableValue.h"
#include "platform/audio/AudioListener.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Transform.h"

namespace framework {

// The audio manager over the engine's audio: a root object holding the
// listener's object and the parent of every playing source. The switches are
// stored under "Music_status" and "Sound_status" (on by default) and reach the
// mixers only when set: 0 dB on, -80 dB off, on the exposed parameter
// "<channel>Volume" of the channel's mixer. Make it with std::make_shared: the
// sounds it starts find it again through a weak reference. Main thread only.
class EngineAudioManager : public IAudioManager,
                           public std::enable_shared_from_this<EngineAudioManager> {
public:
    static constexpr std::string_view MusicStatusKey = "Music_status";
    static constexpr std::string_view SoundStatusKey = "Sound_status";
    static constexpr float OnVolume = 0.0f;
    static constexpr float OffVolume = -80.0f;

    // ArgumentNullException for a missing factory or missing settings.
    EngineAudioManager(std::shared_ptr<IFactorySceneObjects> factory,
                       std::shared_ptr<const AudioSettings> audioSettings);

    bool SoundEnabled() override;
    void SetSoundEnabled(bool enabled) override;
    bool MusicEnabled() override;
    void SetMusicEnabled(bool enabled) override;

    // A channel without a mixer group in the settings: InvalidOperationException.
    std::shared_ptr<AudioSound> Play(const Sound& settings,
                                     std::shared_ptr<platform::AudioClip> clip, Source& source,
                                     bool loop, ChanelType type) override;
    std::shared_ptr<AudioSound> Play(const Sound& sound, Source& source, bool loop,
                                     ChanelType type) override;
    // Writes the "Internal error" line when the handle is not held.
    bool Stop(AudioSound& audioSound) override;
    void SetAudioListenerWorldPosition(platform::Vector3 position) override;

    platform::AudioListener* Listener() const { return _listener.Get(); }
    platform::Transform* AudioRoot() const { return _audioRoot.Get(); }
    // The handles started and not yet stopped.
    std::size_t SoundCount() const { return _sounds.size(); }

private:
    static constexpr std::size_t InitialSoundCapacity = 5;

    const AudioMixerData& MixerData(ChanelType type) const;
    void SetMixerVolume(ChanelType type, bool enabled);

    std::shared_ptr<const AudioSettings> _audioSettings;
    platform::Handle<platform::AudioListener> _listener;
    platform::Handle<platform::Transform> _audioRoot;
    std::unordered_set<std::shared_ptr<AudioSound>> _sounds;
    BoolSavableValue _saveMusic{MusicStatusKey, true};
    BoolSavableValue _saveSound{SoundStatusKey, true};
};

}  // namespace framework
