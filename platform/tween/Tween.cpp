#include "platform/tween/Tween.h"

#include <limits>

#include "platform/core/Exception.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"

namespace platform {

detail::TweenCore& Tween::Core() const {
    if (!core_) throw InvalidOperationException("The tween handle is empty.");
    return *core_;
}

bool Tween::IsActive() const { return core_ && !core_->IsKilled(); }

bool Tween::IsPlaying() const { return IsActive() && core_->playing; }

bool Tween::IsComplete() const { return core_ && core_->IsComplete(); }

float Tween::Duration(bool includeLoops) const {
    const auto& core = Core();
    return static_cast<float>(includeLoops ? core.LoopsDuration() : core.duration);
}

float Tween::Elapsed() const {
    const auto& core = Core();
    return static_cast<float>(std::max(0.0, core.Position() - core.delay));
}

float Tween::Delay() const { return static_cast<float>(Core().delay); }

int Tween::CompletedLoops() const { return Core().CompletedLoops(); }

Tween& Tween::SetEase(Ease ease) {
    Core().ease = ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (!(seconds >= 0.0f)) throw ArgumentOutOfRangeException("seconds");
    Core().delay = seconds;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType loopType) {
    if (loops < -1) throw ArgumentOutOfRangeException("loops");
    if (!IsDefined(loopType)) throw ArgumentOutOfRangeException("loopType");
    auto& core = Core();
    core.loops = loops;
    core.loopType = loopType;
    return *this;
}

Tween& Tween::SetUnscaledTime(bool unscaled) {
    Core().unscaledTime = unscaled;
    return *this;
}

Tween& Tween::SetTarget(SceneObject& target) {
    Core().target = detail::TweenTarget(target);
    return *this;
}

Tween& Tween::SetTarget(Component& target) {
    Core().target = detail::TweenTarget(target);
    return *this;
}

// Callbacks set on an ended tween would never run and are not kept.
Tween& Tween::SetCallback(Callback detail::TweenCore::*field, Callback callback) {
    auto& core = Core();
    if (!core.IsKilled()) core.*field = std::move(callback);
    return *this;
}

Tween& Tween::OnStart(Callback callback) {
    return SetCallback(&detail::TweenCore::onStart, std::move(callback));
}

Tween& Tween::OnUpdate(Callback callback) {
    return SetCallback(&detail::TweenCore::onUpdate, std::move(callback));
}

Tween& Tween::OnStepComplete(Callback callback) {
    return SetCallback(&detail::TweenCore::onStepComplete, std::move(callback));
}

Tween& Tween::OnComplete(Callback callback) {
    return SetCallback(&detail::TweenCore::onComplete, std::move(callback));
}

Tween& Tween::OnKill(Callback callback) {
    return SetCallback(&detail::TweenCore::onKill, std::move(callback));
}

void Tween::Pause() {
    auto& core = Core();
    core.ThrowIfNested("Pause");
    core.playing = false;
}

void Tween::Play() {
    auto& core = Core();
    core.ThrowIfNested("Play");
    if (!core.IsKilled()) core.playing = true;
}

void Tween::Complete() { Core().Complete(); }

void Tween::Kill(bool complete) { Core().Kill(complete); }

Task<> Tween::AsyncWaitForCompletion() const { return Core().Completion(); }

}  // namespace platform
