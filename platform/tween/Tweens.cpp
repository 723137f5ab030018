#include "platform/tween/Tweens.h"

#include "platform/core/Exception.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Transform.h"
#include "platform/tween/TweenRunner.h"

namespace platform {

namespace {

template <typename T>
std::shared_ptr<detail::TweenCore> MakeTweener(std::function<T()> getter,
                                              std::function<void(T)> setter, T endValue,
                                              float duration, bool snapping) {
    if (!getter) throw ArgumentNullException("getter");
    if (!setter) throw ArgumentNullException("setter");
    if (!(duration >= 0.0f)) throw ArgumentOutOfRangeException("duration");
    return std::make_shared<detail::Tweener<T>>(std::move(getter), std::move(setter), endValue,
                                                duration, snapping);
}

}  // namespace

Tween Tweens::Start(std::shared_ptr<detail::TweenCore> core) {
    TweenRunner::Add(core);
    return Tween(std::move(core));
}

Tween Tweens::To(std::function<float()> getter, std::function<void(float)> setter, float endValue,
                 float duration) {
    return Start(MakeTweener(std::move(getter), std::move(setter), endValue, duration, false));
}

Tween Tweens::To(std::function<Vector2()> getter, std::function<void(Vector2)> setter,
                 Vector2 endValue, float duration) {
    return Start(MakeTweener(std::move(getter), std::move(setter), endValue, duration, false));
}

Tween Tweens::To(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                 Vector3 endValue, float duration) {
    return Start(MakeTweener(std::move(getter), std::move(setter), endValue, duration, false));
}

Sequence Tweens::CreateSequence() {
    auto core = std::make_shared<detail::SequenceCore>();
    TweenRunner::Add(core);
    return Sequence(std::move(core));
}

Tween Tweens::LocalMove(Transform& transform, Vector3 endValue, float duration, bool snapping) {
    Transform* t = &transform;
    return Start(MakeTweener<Vector3>([t] { return t->LocalPosition(); },
                                      [t](Vector3 v) { t->SetLocalPosition(v); }, endValue,
                                      duration, snapping))
        .SetTarget(transform);
}

Tween Tweens::LocalMoveX(Transform& transform, float endValue, float duration, bool snapping) {
    Transform* t = &transform;
    return Start(MakeTweener<float>([t] { return t->LocalPosition().x; },
                                    [t](float x) {
                                        Vector3 p = t->LocalPosition();
                                        p.x = x;
                                        t->SetLocalPosition(p);
                                    },
                                    endValue, duration, snapping))
        .SetTarget(transform);
}

Tween Tweens::LocalMoveY(Transform& transform, float endValue, float duration, bool snapping) {
    Transform* t = &transform;
    return Start(MakeTweener<float>([t] { return t->LocalPosition().y; },
                                    [t](float y) {
                                        Vector3 p = t->LocalPosition();
                                        p.y = y;
                                        t->SetLocalPosition(p);
                                    },
                                    endValue, duration, snapping))
        .SetTarget(transform);
}

Tween Tweens::AnchorPos(RectTransform& transform, Vector2 endValue, float duration,
                        bool snapping) {
    RectTransform* t = &transform;
    return Start(MakeTweener<Vector2>([t] { return t->AnchoredPosition(); },
                                      [t](Vector2 v) { t->SetAnchoredPosition(v); }, endValue,
                                      duration, snapping))
        .SetTarget(transform);
}

Tween Tweens::AnchorPosX(RectTransform& transform, float endValue, float duration,
                         bool snapping) {
    RectTransform* t = &transform;
    return Start(MakeTweener<float>([t] { return t->AnchoredPosition().x; },
                                    [t](float x) {
                                        Vector2 p = t->AnchoredPosition();
                                        p.x = x;
                                        t->SetAnchoredPosition(p);
                                    },
                                    endValue, duration, snapping))
        .SetTarget(transform);
}

Tween Tweens::AnchorPosY(RectTransform& transform, float endValue, float duration,
                         bool snapping) {
    RectTransform* t = &transform;
    return Start(MakeTweener<float>([t] { return t->AnchoredPosition().y; },
                                    [t](float y) {
                                        Vector2 p = t->AnchoredPosition();
                                        p.y = y;
                                        t->SetAnchoredPosition(p);
                                    },
                                    endValue, duration, snapping))
        .SetTarget(transform);
}

Tween Tweens::Scale(Transform& transform, Vector3 endValue, float duration) {
    Transform* t = &transform;
    return Start(MakeTweener<Vector3>([t] { return t->LocalScale(); },
                                      [t](Vector3 v) { t->SetLocalScale(v); }, endValue, duration,
                                      false))
        .SetTarget(transform);
}

Tween Tweens::Scale(Transform& transform, float endValue, float duration) {
    return Scale(transform, Vector3(endValue, endValue, endValue), duration);
}

int Tweens::KillWhere(const void* target, bool complete) {
    int killed = 0;
    for (const auto& tween : TweenRunner::Running()) {
        if (tween->IsKilled() || (target && tween->target.Id() != target)) continue;
        tween->Kill(complete);
        ++killed;
    }
    return killed;
}

int Tweens::Kill(const SceneObject& target, bool complete) { return KillWhere(&target, complete); }

int Tweens::Kill(const Component& target, bool complete) { return KillWhere(&target, complete); }

int Tweens::KillAll(bool complete) { return KillWhere(nullptr, complete); }

int Tweens::TotalActiveTweens() { return static_cast<int>(TweenRunner::Running().size()); }

}  // namespace platform
