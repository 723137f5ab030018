#pragma once

#include <memory>

#include "framework/audio/ChanelType.h"
#include "framework/audio/Sound.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Math.h"

namespace framework {

class AudioSound;
class Source;

// Plays sounds on sources, routed to their channel's mixer group, and keeps
// the player's music and sound switches.
class IAudioManager {
public:
    virtual ~IAudioManager() = default;

    virtual bool SoundEnabled() = 0;
    virtual void SetSoundEnabled(bool enabled) = 0;
    virtual bool MusicEnabled() = 0;
    virtual void SetMusicEnabled(bool enabled) = 0;
    // `clip` with the settings of `settings`.
    virtual std::shared_ptr<AudioSound> Play(const Sound& settings,
                                             std::shared_ptr<platform::AudioClip> clip,
                                             Source& source, bool loop, ChanelType type) = 0;
    virtual std::shared_ptr<AudioSound> Play(const Sound& sound, Source& source, bool loop,
                                             ChanelType type) = 0;
    // Forgets a sound; whether it was held.
    virtual bool Stop(AudioSound& audioSound) = 0;
    virtual void SetAudioListenerWorldPosition(platform::Vector3 position) = 0;
};

}  // namespace framework
