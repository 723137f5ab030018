#include "framework/audio/AudioSound.h"

#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

namespace framework {

AudioSound::AudioSound(Key, const Sound& audio, framework::Source& source,
                       std::weak_ptr<IAudioManager> audioManager)
    : _audio(audio),
      _source(source),
      _audioManager(std::move(audioManager)),
      _playId(source.BeginPlay()) {}

std::shared_ptr<AudioSound> AudioSound::Start(const Sound& audio, framework::Source& source,
                                              std::weak_ptr<IAudioManager> audioManager) {
    auto sound = std::make_shared<AudioSound>(Key{}, audio, source, std::move(audioManager));
    const Sound& settings = sound->_audio;
    settings.SetupSource(source);
    source.AudioSource().Play();
    if (settings.Fade().enableUpFade) source.FadeSource(settings.Fade().upFadeDuration, 1.0f, {});
    if (!settings.Loop()) {
        const float length = settings.Clip() ? settings.Clip()->Length() : 0.0f;
        source.EnableAutoAction(length, [sound] { sound->AutoStop(); });
    }
    return sound;
}

framework::Source* AudioSound::OwnSource() const {
    framework::Source* source = _source.Get();
    return source && source->PlayId() == _playId ? source : nullptr;
}

void AudioSound::SetWorldPosition(platform::Vector3 position) {
    if (framework::Source* source = OwnSource()) source->GetTransform().SetPosition(position);
}

void AudioSound::StopFaded() {
    framework::Source* source = OwnSource();
    if (!_audio.Fade().enableDownFade || !source) {
        Stop();
        return;
    }
    source->FadeSource(_audio.Fade().downFadeDuration, 0.0f,
                       [self = shared_from_this()] { self->Stop(); });
}

void AudioSound::Stop() {
    // The manager may hold the last reference to this handle.
    const auto keep = shared_from_this();
    if (framework::Source* source = OwnSource()) source->StopSource();
    _stopped = true;
    if (const auto manager = _audioManager.lock()) manager->Stop(*this);
}

void AudioSound::AutoStop() {
    // A sound stopped already has nothing left to stop.
    if (!_stopped) Stop();
}

}  // namespace framework
