#pragma once

#include <functional>
#include <memory>

#include "platform/tasks/Task.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenCore.h"

namespace platform {

class Component;
class SceneObject;

// A handle to a running tween (copies share one tween). Tweens start playing by
// themselves on the frame loop (see TweenRunner) in the frame after they are
// made, on scaled game time unless told otherwise; a finished tween is dropped.
// Settings return the handle so calls chain:
//   Tweens::LocalMoveX(motor, 0.0f, 0.5f).SetEase(Ease::InOutSine).OnComplete(done);
// A killed tween, or one whose target was destroyed, still completes whoever
// awaits AsyncWaitForCompletion.
class Tween {
public:
    using Callback = std::function<void()>;

    // An empty handle; every operation but the queries needs a tween.
    Tween() = default;

    explicit operator bool() const { return core_ != nullptr; }
    friend bool operator==(const Tween& a, const Tween& b) { return a.core_ == b.core_; }

    // Not killed or finished yet.
    bool IsActive() const;
    bool IsPlaying() const;
    bool IsComplete() const;
    // One loop, or every loop (infinite for endless loops); the delay not included.
    float Duration(bool includeLoops = true) const;
    // Seconds played after the delay.
    float Elapsed() const;
    float Delay() const;
    int CompletedLoops() const;

    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    // -1 loops: endless. Inside a sequence endless loops play once.
    Tween& SetLoops(int loops, LoopType loopType = LoopType::Restart);
    // Unscaled game time instead of scaled game time.
    Tween& SetUnscaledTime(bool unscaled = true);
    // The tween stops (and completes its awaiters) once the target is destroyed.
    Tween& SetTarget(SceneObject& target);
    Tween& SetTarget(Component& target);

    // After the delay, when the tween begins.
    Tween& OnStart(Callback callback);
    // After each change of the value.
    Tween& OnUpdate(Callback callback);
    // At the end of each loop.
    Tween& OnStepComplete(Callback callback);
    // When the last loop ends (not when killed without completing).
    Tween& OnComplete(Callback callback);
    // When the tween ends for any reason, completion included.
    Tween& OnKill(Callback callback);

    void Pause();
    void Play();
    // Jumps to the end and completes; no effect on endless loops.
    void Complete();
    // Ends the tween, first jumping to its end when `complete` is set.
    void Kill(bool complete = false);

    // Completes when the tween completes or ends otherwise.
    Task<> AsyncWaitForCompletion() const;

protected:
    explicit Tween(std::shared_ptr<detail::TweenCore> core) : core_(std::move(core)) {}
    detail::TweenCore& Core() const;
    Tween& SetCallback(Callback detail::TweenCore::*field, Callback callback);

    std::shared_ptr<detail::TweenCore> core_;

private:
    friend class Sequence;
    friend class Tweens;
};

}  // namespace platform
