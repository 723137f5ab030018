#pragma once

#include "platform/tween/Ease.h"

namespace framework {

// A duration and an easing of one animation.
struct TransitionSettings {
    float _duration = 0.0f;
    platform::Ease _ease = static_cast<platform::Ease>(0);
};

// The durations and easings the animated window transitions are built with.
// Transitions read it each time they run, so a change takes effect at the next one.
class WindowSettings {
public:
    float _moveDuration = 0.5f;
    float _fadeDuration = 0.5f;
    // How far an opening fade or bounce overlaps the closing one; greater than 0.
    float _synchronicity = 1.0f;
    platform::Ease _openType = platform::Ease::Linear;
    platform::Ease _closeType = platform::Ease::Linear;
    TransitionSettings _bouncedOpen;
    TransitionSettings _bouncedClose;

    float MoveDuration() const { return _moveDuration; }
    float FadeDuration() const { return _fadeDuration; }
    float Synchronicity() const { return _synchronicity; }
    platform::Ease OpenType() const { return _openType; }
    platform::Ease CloseType() const { return _closeType; }
};

}  // namespace framework
