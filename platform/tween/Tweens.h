#pragma once

#include <functional>

#include "platform/core/Math.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"

namespace platform {

class Component;
class RectTransform;
class SceneObject;
class Transform;

// Making tweens, and controlling the running ones by target. Every new tween
// starts playing by itself (TweenRunner). The start value is the one found when
// the tween starts, after its delay. With `snapping`, values are rounded to
// whole units. Main thread only.
class Tweens {
public:
    // A value read through `getter` and written through `setter`.
    static Tween To(std::function<float()> getter, std::function<void(float)> setter,
                    float endValue, float duration);
    static Tween To(std::function<Vector2()> getter, std::function<void(Vector2)> setter,
                    Vector2 endValue, float duration);
    static Tween To(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                    Vector3 endValue, float duration);

    static Sequence CreateSequence();

    // Shortcuts; each targets the transform it animates.
    static Tween LocalMove(Transform& transform, Vector3 endValue, float duration,
                           bool snapping = false);
    static Tween LocalMoveX(Transform& transform, float endValue, float duration,
                            bool snapping = false);
    static Tween LocalMoveY(Transform& transform, float endValue, float duration,
                            bool snapping = false);
    static Tween AnchorPos(RectTransform& transform, Vector2 endValue, float duration,
                           bool snapping = false);
    static Tween AnchorPosX(RectTransform& transform, float endValue, float duration,
                            bool snapping = false);
    static Tween AnchorPosY(RectTransform& transform, float endValue, float duration,
                            bool snapping = false);
    static Tween Scale(Transform& transform, Vector3 endValue, float duration);
    static Tween Scale(Transform& transform, float endValue, float duration);

    // Ends the running tweens with this target (first completing them when
    // `complete` is set); returns how many.
    static int Kill(const SceneObject& target, bool complete = false);
    static int Kill(const Component& target, bool complete = false);
    static int KillAll(bool complete = false);
    // Top-level tweens that have not ended yet.
    static int TotalActiveTweens();

private:
    static Tween Start(std::shared_ptr<detail::TweenCore> core);
    static int KillWhere(const void* target, bool complete);
};

}  // namespace platform
