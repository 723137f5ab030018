#pragma once

#include <memory>

#include "framework/audio/FadeSettings.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"

namespace framework {

class Source;

// The description of one sound, filled in on templates: the clip, its output,
// looping, the audio source's settings and the fades.
class Sound {
public:
    const std::shared_ptr<platform::AudioClip>& Clip() const { return _clip; }
    void SetClip(std::shared_ptr<platform::AudioClip> clip) { _clip = std::move(clip); }
    const std::shared_ptr<platform::AudioMixerGroup>& CustomOutput() const { return _customOutput; }
    void SetCustomOutput(std::shared_ptr<platform::AudioMixerGroup> group) {
        _customOutput = std::move(group);
    }
    bool Loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }
    FadeSettings& Fade() { return _fade; }
    const FadeSettings& Fade() const { return _fade; }
    void SetFade(const FadeSettings& fade) { _fade = fade; }

    // The audio source's settings, as the template stores them.
    bool _bypassEffects = false;
    bool _bypassListenerEffects = false;
    bool _bypassReverbZones = false;
    int _priority = 128;
    float _volume = 1.0f;
    float _pitch = 1.0f;
    float _stereoPan = 0.0f;
    float _spatialBlend = 0.0f;
    float _reverbZoneMix = 1.0f;
    float _dopplerLevel = 1.0f;
    int _spread = 0;
    platform::AudioRolloffMode _volumeRolloff = platform::AudioRolloffMode::Logarithmic;
    float _minDistance = 1.0f;
    float _maxDistance = 500.0f;

    // Writes the clip, the output, the three bypass flags, loop, then the
    // settings from _priority to _maxDistance to the source's audio source.
    void SetupSource(Source& source) const;
    // Everything but the clip, the output and loop: the audio source's settings and the fades.
    void CloneSettingsTo(Sound& target) const;
    // Both fades on, 0.5 s each.
    void SetupDefaultFadeSettings();

private:
    std::shared_ptr<platform::AudioClip> _clip;
    std::shared_ptr<platform::AudioMixerGroup> _customOutput;
    bool _loop = false;
    FadeSettings _fade;
};

}  // namespace framework
