#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/core/EnumNames.h"
#include "platform/scene/Component.h"

namespace platform {

// How a 3D sound fades with the listener's distance.
enum class AudioRolloffMode : std::uint8_t { Logarithmic, Linear, Custom };

template <>
struct EnumNames<AudioRolloffMode> {
    static constexpr std::array<std::pair<AudioRolloffMode, std::string_view>, 3> entries{{
        {AudioRolloffMode::Logarithmic, "Logarithmic"},
        {AudioRolloffMode::Linear, "Linear"},
        {AudioRolloffMode::Custom, "Custom"},
    }};
};

// A source of the simulated audio backend: it plays its clip, routed to its
// output mixer group, without producing sound. The playback position advances
// with game time (time scale included) in every frame after the one in which
// playing began, and a clip that does not loop stops at its end; a looping one
// wraps around. Pitch is kept but does not change the playback speed here.
// Disabling the source or its object stops it. Main thread only.
class AudioSource : public Component {
public:
    const std::shared_ptr<AudioClip>& Clip() const { return clip_; }
    void SetClip(std::shared_ptr<AudioClip> clip) { clip_ = std::move(clip); }
    const std::shared_ptr<AudioMixerGroup>& OutputAudioMixerGroup() const { return output_; }
    void SetOutputAudioMixerGroup(std::shared_ptr<AudioMixerGroup> group) {
        output_ = std::move(group);
    }

    bool Loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    bool Mute() const { return mute_; }
    void SetMute(bool mute) { mute_ = mute; }
    // 0..1; set values are clamped.
    float Volume() const { return volume_; }
    void SetVolume(float volume);
    float Pitch() const { return pitch_; }
    void SetPitch(float pitch) { pitch_ = pitch; }

    bool BypassEffects() const { return bypassEffects_; }
    void SetBypassEffects(bool bypass) { bypassEffects_ = bypass; }
    bool BypassListenerEffects() const { return bypassListenerEffects_; }
    void SetBypassListenerEffects(bool bypass) { bypassListenerEffects_ = bypass; }
    bool BypassReverbZones() const { return bypassReverbZones_; }
    void SetBypassReverbZones(bool bypass) { bypassReverbZones_ = bypass; }
    int Priority() const { return priority_; }
    void SetPriority(int priority) { priority_ = priority; }
    float PanStereo() const { return panStereo_; }
    void SetPanStereo(float pan) { panStereo_ = pan; }
    float SpatialBlend() const { return spatialBlend_; }
    void SetSpatialBlend(float blend) { spatialBlend_ = blend; }
    float ReverbZoneMix() const { return reverbZoneMix_; }
    void SetReverbZoneMix(float mix) { reverbZoneMix_ = mix; }
    float DopplerLevel() const { return dopplerLevel_; }
    void SetDopplerLevel(float level) { dopplerLevel_ = level; }
    float Spread() const { return spread_; }
    void SetSpread(float spread) { spread_ = spread; }
    AudioRolloffMode RolloffMode() const { return rolloffMode_; }
    void SetRolloffMode(AudioRolloffMode mode) { rolloffMode_ = mode; }
    float MinDistance() const { return minDistance_; }
    void SetMinDistance(float distance) { minDistance_ = distance; }
    float MaxDistance() const { return maxDistance_; }
    void SetMaxDistance(float distance) { maxDistance_ = distance; }

    // From the clip's start. Without a clip nothing plays; a disabled source
    // writes the warning "Can not play a disabled audio source" and stays silent.
    void Play();
    void Stop();
    void Pause();
    void UnPause();
    // Playing and not paused.
    bool IsPlaying() const { return playing_ && !paused_; }
    // The playback position in seconds.
    float Time() const { return static_cast<float>(time_); }

    std::string Describe() const override;

protected:
    void Update() override;
    void OnDisable() override;

private:
    std::shared_ptr<AudioClip> clip_;
    std::shared_ptr<AudioMixerGroup> output_;
    bool loop_ = false;
    bool mute_ = false;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    bool bypassEffects_ = false;
    bool bypassListenerEffects_ = false;
    bool bypassReverbZones_ = false;
    int priority_ = 128;
    float panStereo_ = 0.0f;
    float spatialBlend_ = 0.0f;
    float reverbZoneMix_ = 1.0f;
    float dopplerLevel_ = 1.0f;
    float spread_ = 0.0f;
    AudioRolloffMode rolloffMode_ = AudioRolloffMode::Logarithmic;
    float minDistance_ = 1.0f;
    float maxDistance_ = 500.0f;

    bool playing_ = false;
    bool paused_ = false;
    double time_ = 0.0;
    int startFrame_ = -1;
};

}  // namespace platform
