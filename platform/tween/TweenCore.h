#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/EnumNames.h"
#include "platform/scene/Handle.h"
#include "platform/core/Math.h"
#include "platform/scene/SceneObject.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/TaskCompletionSource.h"
#include "platform/tween/Ease.h"

namespace platform {

// How a tween with several loops plays them.
enum class LoopType : std::uint8_t {
    Restart,      // every loop from the start value to the end value
    Yoyo,         // forwards, then backwards, and so on
    Incremental,  // each loop goes on from where the previous one ended
};

template <>
struct EnumNames<LoopType> {
    static constexpr std::array<std::pair<LoopType, std::string_view>, 3> entries{{
        {LoopType::Restart, "Restart"},
        {LoopType::Yoyo, "Yoyo"},
        {LoopType::Incremental, "Incremental"},
    }};
};

namespace detail {

// What a tween is linked to: it stops when that object or component is destroyed.
class TweenTarget {
public:
    TweenTarget() = default;
    explicit TweenTarget(SceneObject& object) : id_(&object), object_(object) {}
    explicit TweenTarget(Component& component) : id_(&component), component_(component) {}

    bool IsSet() const { return id_ != nullptr; }
    bool IsAlive() const { return !IsSet() || object_ || component_; }
    const void* Id() const { return id_; }
    const SceneObject* Context() const;

private:
    const void* id_ = nullptr;
    Handle<SceneObject> object_;
    Handle<Component> component_;
};

class SequenceCore;

// The state of one tween or sequence, shared by its handles and the runner.
// Positions count seconds from the tween's start, its delay included.
class TweenCore {
public:
    virtual ~TweenCore() = default;
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;

    Ease ease;
    double delay = 0.0;
    double duration = 0.0;  // one loop
    int loops = 1;          // -1: endless
    LoopType loopType = LoopType::Restart;
    bool unscaledTime = false;
    bool playing = true;
    TweenTarget target;
    std::function<void()> onStart;
    std::function<void()> onUpdate;
    std::function<void()> onStepComplete;
    std::function<void()> onComplete;
    std::function<void()> onKill;

    bool IsStarted() const { return started_; }
    bool IsComplete() const { return complete_; }
    bool IsKilled() const { return killed_; }
    bool IsNested() const { return parent_ != nullptr; }
    int CompletedLoops() const { return completedLoops_; }
    double Position() const { return position_; }
    int CreationFrame() const { return creationFrame_; }
    void SetCreationFrame(int frame) { creationFrame_ = frame; }

    // Inside a sequence endless loops count as one.
    int EffectiveLoops() const;
    // The loops without the delay; infinite for endless loops.
    double LoopsDuration() const;
    double FullDuration() const { return delay + LoopsDuration(); }

    // Moves the tween by `seconds` of its clock (top-level tweens, from the runner).
    void Advance(double seconds) { Goto(position_ + seconds); }
    // Renders the tween at `position`, firing what lies on the way.
    void Goto(double position);
    // To the end, with the completion callbacks; nothing for endless loops. With
    // a destroyed target the tween only ends.
    void Complete();
    void Kill(bool complete);
    // Ends the tween: kill callback, awaiters completed, callbacks dropped.
    // A tween inside a sequence completes its awaiters already when it completes.
    void Finish();

    // False once the target of this tween, or of one inside it, is gone.
    virtual bool TargetsAlive() const { return target.IsAlive(); }
    const SceneObject* LogContext() const { return target.Context(); }
    void ThrowIfNested(std::string_view operation) const;

    Task<> Completion() const { return done_.GetTask(); }

protected:
    explicit TweenCore(Ease defaultEase) : ease(defaultEase) {}

    // Called once when the tween starts, after its delay.
    virtual void Startup() {}
    // Shows loop `loop` at `loopTime` seconds into it (0..duration).
    virtual void Render(int loop, double loopTime) = 0;
    virtual void BeginLoop(int /*loop*/) {}
    virtual void OnFinish() {}

    static void Fire(const std::function<void()>& callback);

private:
    friend class SequenceCore;

    SequenceCore* parent_ = nullptr;
    bool started_ = false;
    bool complete_ = false;
    bool killed_ = false;
    int loop_ = 0;
    int completedLoops_ = 0;
    double position_ = 0.0;
    int creationFrame_ = 0;
    TaskCompletionSource<> done_;
};

inline float Snap(float value) { return std::nearbyint(value); }
inline Vector2 Snap(Vector2 value) { return {Snap(value.x), Snap(value.y)}; }
inline Vector3 Snap(Vector3 value) { return {Snap(value.x), Snap(value.y), Snap(value.z)}; }

// A tween of one value through a getter and a setter; the start value is read
// when the tween starts.
template <typename T>
class Tweener final : public TweenCore {
public:
    Tweener(std::function<T()> getter, std::function<void(T)> setter, T endValue, double seconds,
            bool snapping)
        : TweenCore(Ease::OutQuad),
          getter_(std::move(getter)),
          setter_(std::move(setter)),
          end_(endValue),
          snapping_(snapping) {
        duration = seconds;
    }

protected:
    void Startup() override { start_ = getter_(); }

    void Render(int loop, double loopTime) override {
        double fraction = duration > 0.0 ? std::clamp(loopTime / duration, 0.0, 1.0) : 1.0;
        if (loopType == LoopType::Yoyo && loop % 2 == 1) fraction = 1.0 - fraction;
        const T change = end_ - start_;
        T value = start_ + change * EvaluateEase(ease, static_cast<float>(fraction));
        if (loopType == LoopType::Incremental) value += change * static_cast<float>(loop);
        setter_(snapping_ ? Snap(value) : value);
    }

private:
    std::function<T()> getter_;
    std::function<void(T)> setter_;
    T start_{};
    T end_;
    bool snapping_;
};

// A timeline of tweens and callbacks. Its loops restart from the beginning
// (incremental loops too) or play back and forth (yoyo).
class SequenceCore final : public TweenCore {
public:
    SequenceCore() : TweenCore(Ease::Linear) {}

    void Insert(double at, const std::shared_ptr<TweenCore>& tween);
    void InsertCallback(double at, std::function<void()> callback);
    void Append(const std::shared_ptr<TweenCore>& tween) { Insert(duration, tween); }
    void Join(const std::shared_ptr<TweenCore>& tween) { Insert(lastInsert_, tween); }
    void AppendInterval(double seconds);
    void PrependInterval(double seconds);

    bool TargetsAlive() const override;

protected:
    void Render(int loop, double loopTime) override;
    void BeginLoop(int loop) override;
    void OnFinish() override;

private:
    struct Item {
        double at = 0.0;
        std::shared_ptr<TweenCore> tween;
        std::function<void()> callback;
    };

    void ThrowIfStarted() const;
    void MoveTo(double position);

    std::vector<Item> items_;
    double lastInsert_ = 0.0;
    // The sequence's own position in the current loop; below zero before it.
    double cursor_ = -1.0;
};

}  // namespace detail

}  // namespace platform
