#pragma once

#include <functional>
#include <memory>

#include "platform/tween/Tween.h"

namespace platform {

// A tween made of other tweens, intervals and callbacks on one timeline
// (Tweens::CreateSequence). It is filled before it starts; a tween put into it
// must not have started, and is then played, killed and awaited through the
// sequence. Its ease defaults to linear and applies to the whole timeline.
class Sequence : public Tween {
public:
    Sequence() = default;

    // At the current end of the timeline.
    Sequence& Append(const Tween& tween);
    // At the position of the item added last.
    Sequence& Join(const Tween& tween);
    Sequence& Insert(float atPosition, const Tween& tween);
    Sequence& AppendInterval(float interval);
    // Moves everything already added later by `interval`.
    Sequence& PrependInterval(float interval);
    Sequence& AppendCallback(Callback callback);
    Sequence& InsertCallback(float atPosition, Callback callback);

private:
    friend class Tweens;

    explicit Sequence(std::shared_ptr<detail::SequenceCore> core);
    detail::SequenceCore& Timeline() const;
    static std::shared_ptr<detail::TweenCore> CoreOf(const Tween& tween);
};

}  // namespace platform
