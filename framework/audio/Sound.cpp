#include "framework/audio/Sound.h"

#include "framework/audio/Source.h"

namespace framework {

void Sound::SetupSource(Source& source) const {
    platform::AudioSource& audio = source.AudioSource();
    audio.SetClip(_clip);
    audio.SetOutputAudioMixerGroup(_customOutput);
    audio.SetBypassEffects(_bypassEffects);
    audio.SetBypassListenerEffects(_bypassListenerEffects);
    audio.SetBypassReverbZones(_bypassReverbZones);
    audio.SetLoop(_loop);
    audio.SetPriority(_priority);
    audio.SetVolume(_volume);
    audio.SetPitch(_pitch);
    audio.SetPanStereo(_stereoPan);
    audio.SetSpatialBlend(_spatialBlend);
    audio.SetReverbZoneMix(_reverbZoneMix);
    audio.SetDopplerLevel(_dopplerLevel);
    audio.SetSpread(static_cast<float>(_spread));
    audio.SetRolloffMode(_volumeRolloff);
    audio.SetMinDistance(_minDistance);
    audio.SetMaxDistance(_maxDistance);
}

void Sound::CloneSettingsTo(Sound& target) const {
    target._bypassEffects = _bypassEffects;
    target._bypassListenerEffects = _bypassListenerEffects;
    target._bypassReverbZones = _bypassReverbZones;
    target._priority = _priority;
    target._volume = _volume;
    target._pitch = _pitch;
    target._stereoPan = _stereoPan;
    target._spatialBlend = _spatialBlend;
    target._reverbZoneMix = _reverbZoneMix;
    target._dopplerLevel = _dopplerLevel;
    target._spread = _spread;
    target._volumeRolloff = _volumeRolloff;
    target._minDistance = _minDistance;
    target._maxDistance = _maxDistance;
    target._fade = _fade;
}

void Sound::SetupDefaultFadeSettings() {
    _fade.enableUpFade = true;
    _fade.upFadeDuration = 0.5f;
    _fade.enableDownFade = true;
    _fade.downFadeDuration = 0.5f;
}

}  // namespace framework
