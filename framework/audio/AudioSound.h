#pragma once

#include <cstdint>
#include <memory>

#include "framework/audio/IAudioManager.h"
#include "framework/audio/Sound.h"
#include "framework/audio/Source.h"
#include "platform/scene/Handle.h"
#include "platform/core/Math.h"

namespace framework {

// The handle of one playing sound. It acts on its source only while the source
// still plays this sound: once the source has started another one (a pooled
// source handed out again), the handle leaves it alone, so a late stop cannot
// cut the other sound short.
class AudioSound : public std::enable_shared_from_this<AudioSound> {
public:
    // Starts `audio` on `source`: the settings are written to its audio source,
    // it plays, fades up when the sound says so, and a sound that does not loop
    // stops itself once its clip has played (unless it was stopped before).
    // `audioManager` is told when the sound stops; it may be none.
    static std::shared_ptr<AudioSound> Start(const Sound& audio, Source& source,
                                             std::weak_ptr<IAudioManager> audioManager);

    const Sound& Audio() const { return _audio; }
    // None once the source has been destroyed.
    framework::Source* Source() const { return _source.Get(); }

    // Moves the source's object.
    void SetWorldPosition(platform::Vector3 position);
    // Stop(), after the down fade when the sound has one.
    void StopFaded();
    // Stops the source, then tells the manager (which writes its internal-error
    // line when it no longer holds the handle).
    void Stop();

private:
    struct Key {};

public:
    AudioSound(Key, const Sound& audio, framework::Source& source,
               std::weak_ptr<IAudioManager> audioManager);

private:
    // The source, while it still plays this sound.
    framework::Source* OwnSource() const;
    void AutoStop();

    Sound _audio;
    platform::Handle<framework::Source> _source;
    std::weak_ptr<IAudioManager> _audioManager;
    std::uint64_t _playId;
    bool _stopped = false;
};

}  // namespace framework
