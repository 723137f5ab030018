/*
 * Plays a toast's life on three separate animations: a fade-in, a rise, and a sequence that scales
 * it up, holds, fades it out and deactivates the object. Show() stops whatever still runs before
 * starting them again.
 */
#include "hub/ui/InformedText.h"

#include <utility>

#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tweens.h"

namespace hub {

namespace {

platform::Tween FadeTo(const platform::Handle<platform::Label>& label, float alpha, float duration) {
    // Both callbacks hold a handle, not a pointer: once the label is gone, the getter gives 0 and
    // the setter does nothing.
    return platform::Tweens::To([label] { return label ? label->Color().a : 0.0f; },
                                [label](float value) {
                                    if (auto* alive = label.Get()) {
                                        auto color = alive->Color();
                                        color.a = value;
                                        alive->SetColor(color);
                                    }
                                },
                                alpha, duration);
}

}  // namespace

void InformedText::Show(std::string text) {
    if (auto* label = _sourceText.Get()) label->SetText(std::move(text));
    auto& self = Object();
    auto& transform = GetTransform();
    self.SetActive(true);
    transform.SetLocalScale(platform::Vector3::Zero());
    transform.SetLocalPosition(_startPoint);
    // Old animations must stop before new ones start, or both would write the same scale, position
    // and alpha.
    KillAnimations();

    // With the defaults this takes 2 * 0.3 * 0.5 / 0.5 = 0.6 seconds.
    _fadeTween = FadeTo(_sourceText, 1, _duration * _alphaStartToEndRatio * 0.5f / _alphaDurationRatio)
                     .SetTarget(*this);
    _localMoveTween = platform::Tweens::LocalMoveY(transform, _startPoint.y + _liftingHeight, _duration, false);
    const platform::Handle<platform::SceneObject> toast(self);
    _sequence = platform::Tweens::CreateSequence();
    // With the defaults: 0.2 seconds of scaling, 1.5 of holding and 1.4 of fading, so the toast is
    // deactivated after about 3.1 seconds.
    _sequence.Append(platform::Tweens::Scale(transform, platform::Vector3::One(), _duration * _scaleLiftingRatio))
        .AppendInterval(HoldSeconds)
        .Append(FadeTo(_sourceText, 0, _duration * (1 - _alphaStartToEndRatio) * 0.5f / _alphaDurationRatio))
        .AppendCallback([toast] {
            if (auto* alive = toast.Get()) alive->SetActive(false);
        });
    _sequence.SetTarget(*this);
}

void InformedText::KillAnimations() {
    if (_sequence) _sequence.Kill(false);
    if (_fadeTween) _fadeTween.Kill(false);
    if (_localMoveTween) _localMoveTween.Kill(false);
}

void InformedText::OnValidate() {
    if (!_sourceText) _sourceText = Object().GetComponentInChildren<platform::Label>(true);
}

}  // namespace hub
