#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "platform/engine/EngineLog.h"
#include "platform/engine/Time.h"

namespace platform {

namespace {

// Playback positions are sums of frame lengths; a clip due to end "now" must
// not play one more frame on the last bit of rounding.
constexpr double EndTolerance = 1e-6;

}  // namespace

void AudioSource::SetVolume(float volume) { volume_ = std::clamp(volume, 0.0f, 1.0f); }

void AudioSource::Play() {
    if (!IsActiveAndEnabled()) {
        EngineLogger::Default().Log(LogType::Warning, "Can not play a disabled audio source",
                                    &Object());
        return;
    }
    if (!clip_) return;
    playing_ = true;
    paused_ = false;
    time_ = 0.0;
    startFrame_ = platform::Time::FrameCount();
}

void AudioSource::Stop() {
    playing_ = false;
    paused_ = false;
    time_ = 0.0;
}

void AudioSource::Pause() {
    if (playing_) paused_ = true;
}

void AudioSource::UnPause() { paused_ = false; }

std::string AudioSource::Describe() const {
    if (!clip_) return {};
    const char* state = IsPlaying() ? "playing" : (paused_ ? "paused" : "stopped");
    return fmt::format("{} {} {:.2f}/{:.2f}s", clip_->Name(), state, time_, clip_->Length());
}

void AudioSource::Update() {
    if (!IsPlaying() || startFrame_ == platform::Time::FrameCount()) return;
    time_ += platform::Time::DeltaTime();
    const double length = clip_ ? clip_->Length() : 0.0;
    if (time_ < length - EndTolerance) return;
    if (loop_ && length > 0.0)
        time_ = std::max(0.0, time_ - length * std::floor((time_ + EndTolerance) / length));
    else if (!loop_)
        Stop();
}

void AudioSource::OnDisable() { Stop(); }

}  // namespace platform
