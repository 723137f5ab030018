#include "platform/engine/NativeViewCover.h"

namespace platform {

const std::shared_ptr<NativeViewCover>& NativeViewCover::Shared() {
    static const std::shared_ptr<NativeViewCover> shared = std::make_shared<NativeViewCover>();
    return shared;
}

void NativeViewCover::Push() {
    if (++depth_ == 1) changed_.Raise(true);
}

void NativeViewCover::Pop() {
    if (depth_ == 0) return;
    if (--depth_ == 0) changed_.Raise(false);
}

}  // namespace platform
