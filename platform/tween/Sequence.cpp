#include "platform/tween/Sequence.h"

#include "platform/core/Exception.h"

namespace platform {

Sequence::Sequence(std::shared_ptr<detail::SequenceCore> core) : Tween(std::move(core)) {}

detail::SequenceCore& Sequence::Timeline() const {
    return static_cast<detail::SequenceCore&>(Core());
}

std::shared_ptr<detail::TweenCore> Sequence::CoreOf(const Tween& tween) {
    if (!tween.core_) throw ArgumentNullException("tween");
    return tween.core_;
}

Sequence& Sequence::Append(const Tween& tween) {
    Timeline().Append(CoreOf(tween));
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    Timeline().Join(CoreOf(tween));
    return *this;
}

Sequence& Sequence::Insert(float atPosition, const Tween& tween) {
    Timeline().Insert(atPosition, CoreOf(tween));
    return *this;
}

Sequence& Sequence::AppendInterval(float interval) {
    Timeline().AppendInterval(interval);
    return *this;
}

Sequence& Sequence::PrependInterval(float interval) {
    Timeline().PrependInterval(interval);
    return *this;
}

Sequence& Sequence::AppendCallback(Callback callback) {
    auto& timeline = Timeline();
    timeline.InsertCallback(timeline.duration, std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(float atPosition, Callback callback) {
    Timeline().InsertCallback(atPosition, std::move(callback));
    return *this;
}

}  // namespace platform
