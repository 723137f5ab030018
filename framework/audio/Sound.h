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
    const std::shared_ptr<platform::AudioClip>& Clip() const { return clip_; }
    void SetClip(std::shared_ptr<platform::AudioClip> clip) { clip_ = std::move(clip); }
    const std::shared_ptr<platform::AudioMixerGroup>& CustomOutput() const { return customOutput_; }
    void SetCustomOutput(std::shared_ptr<platform::AudioMixerGroup> group) {
        customOutput_ = std::move(group);
    }
    bool Loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    FadeSettings& Fade() { return fade_; }
    const FadeSettings& Fade() const { return fade_; }
    void SetFade(const FadeSettings& fade) { fade_ = fade; }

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
    std::shared_ptr<platform::AudioClip> clip_;
    std::shared_ptr<platform::AudioMixerGroup> customOutput_;
    bool loop_ = false;
    FadeSettings fade_;
};

}  // namespace framework
