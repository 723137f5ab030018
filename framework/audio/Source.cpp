#include "framework/audio/Source.h"

#include <fmt/format.h>

#include "framework/log/Log.h"
#include "platform/engine/Time.h"
#include "platform/scene/SceneObject.h"
#include "platform/tasks/FrameAwaiters.h"

namespace framework {

platform::AudioSource& Source::AudioSource() {
    if (platform::AudioSource* audio = _audioSource.Get()) return *audio;
    platform::AudioSource* audio = GetComponent<platform::AudioSource>();
    if (!audio) audio = &Object().AddComponent<platform::AudioSource>();
    _audioSource = audio;
    return *audio;
}

void Source::FadeSource(float duration, float targetVolume, Action completeAction) {
    if (StopActiveFaded()) {
        const auto& clip = AudioSource().Clip();
        Log::Warning(fmt::format(
            "A new fading process is started on the active object; Name={0};ActiveSound={1}",
            Name(), clip ? clip->Name() : std::string()));
    }
    auto routine = std::make_shared<Routine>();
    _fadeRoutine = routine;
    FadeRun(platform::Handle<Source>(*this), std::move(routine), duration, targetVolume,
            std::move(completeAction))
        .Forget();
}

platform::Task<> Source::FadeRun(platform::Handle<Source> self, std::shared_ptr<Routine> routine,
                                 float duration, float targetVolume, Action completeAction) {
    const platform::CancellationToken token = routine->cancel.Token();
    float progress = 0.0f;
    float elapsed = 0.0f;
    const float origin = self->AudioSource().Volume();
    targetVolume = platform::Mathf::Clamp01(targetVolume);
    while (true) {
        Source* source = self.Get();
        if (!source || token.IsCancellationRequested()) co_return;
        if (progress >= 1.0f) {
            source->CompleteFade(routine, completeAction);
            co_return;
        }
        progress = duration > 0.0f ? elapsed / duration : 1.0f;
        source->AudioSource().SetVolume(origin + platform::Mathf::Clamp01(progress) *
                                                     (targetVolume - origin));
        elapsed += platform::Time::DeltaTime();
        co_await platform::Yield(token);
    }
}

void Source::CompleteFade(const std::shared_ptr<Routine>& routine, const Action& completeAction) {
    if (_fadeRoutine == routine) StopActiveFaded();
    if (completeAction) completeAction();
}

void Source::StopSource(Action completeAction) {
    StopActiveFaded();
    AudioSource().Stop();
    if (completeAction) completeAction();
}

void Source::EnableAutoAction(float duration, Action action) {
    // The routine always waits first, so it is kept here before it can clear itself.
    auto routine = AutoRun(platform::Handle<Source>(*this), duration, std::move(action));
    routine.Forget();
    _autoAction = std::move(routine);
}

platform::Task<> Source::AutoRun(platform::Handle<Source> self, float duration, Action action) {
    if (duration > 0.0f)
        co_await platform::Delay(duration, platform::DelayType::DeltaTime);
    else
        co_await platform::Yield();
    if (!self) co_return;
    if (action) action();
    if (Source* source = self.Get()) source->_autoAction.reset();
}

bool Source::StopActiveFaded() {
    if (!_fadeRoutine) return false;
    _fadeRoutine->cancel.Cancel();
    _fadeRoutine.reset();
    return true;
}

std::uint64_t Source::BeginPlay() {
    StopActiveFaded();
    return ++_playId;
}

}  // namespace framework
