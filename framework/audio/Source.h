#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "framework/pools/BehaviourPooledObject.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Handle.h"
#include "platform/tasks/CancellationTokenSource.h"
#include "platform/tasks/Task.h"

namespace framework {

// A pooled component carrying one engine audio source, with at most one fade
// at a time and any number of pending automatic actions. Fades and automatic
// actions are frame-loop routines on game time (a time scale of 0 holds them);
// they end with the component. Main thread only.
class Source : public BehaviourPooledObject {
public:
    using Action = std::function<void()>;

    // The audio source of this object, added when it has none.
    platform::AudioSource& AudioSource();

    // Stops a running fade (with the warning "A new fading process is started
    // on the active object; Name={0};ActiveSound={1}": the object's name and
    // the clip's), then moves the volume from where it is to `targetVolume`
    // (clamped to 0..1) over `duration` seconds: the first step at once, one
    // step a frame. The volume reaches the target exactly; one frame later the
    // fade ends and `completeAction` runs. A duration of 0 or less goes to the
    // target at once.
    void FadeSource(float duration, float targetVolume, Action completeAction);
    // Ends a running fade, stops the audio source, then runs `completeAction`.
    void StopSource(Action completeAction = {});
    // Runs `action` after `duration` seconds of game time (a duration of 0 or
    // less: in the next frame). Nothing cancels it; a new one does not replace it.
    void EnableAutoAction(float duration, Action action);
    // Ends a running fade without its completion; whether one was running.
    bool StopActiveFaded();
    bool IsFadeProcessActive() const { return _fadeRoutine != nullptr; }
    // Whether the latest automatic action is still waiting.
    bool HasAutoAction() const { return _autoAction.has_value(); }

    // A sound starts on this source: the number of that play, which the
    // sound's handle keeps to tell whether the source is still its own. A fade
    // left running by the previous sound ends here, without its completion.
    std::uint64_t BeginPlay();
    // The number of the latest play; 0 before the first.
    std::uint64_t PlayId() const { return _playId; }

private:
    struct Routine {
        platform::CancellationTokenSource cancel;
    };

    static platform::Task<> FadeRun(platform::Handle<Source> self, std::shared_ptr<Routine> routine,
                                    float duration, float targetVolume, Action completeAction);
    static platform::Task<> AutoRun(platform::Handle<Source> self, float duration, Action action);
    void CompleteFade(const std::shared_ptr<Routine>& routine, const Action& completeAction);

    std::shared_ptr<Routine> _fadeRoutine;
    std::optional<platform::Task<>> _autoAction;
    platform::Handle<platform::AudioSource> _audioSource;
    std::uint64_t _playId = 0;
};

}  // namespace framework
