#pragma once

#include <memory>

#include "platform/core/Event.h"

namespace platform {

// On the desktop the web views stand above the drawn UI. UI that must be seen
// over everything (a full-window ad, as an ad's own screen covers the game on a
// phone) raises this cover, and native views keep out of sight while it is up.
// Covers nest. Main thread. Whoever raises or follows the cover holds the shared
// instance, so it outlives them even when they go at exit.
class NativeViewCover {
public:
    static const std::shared_ptr<NativeViewCover>& Shared();

    void Push();
    void Pop();
    bool IsCovered() const { return depth_ > 0; }
    // Raised with the new state when the first cover goes up or the last comes down.
    Event<bool>& OnChanged() { return changed_; }

private:
    int depth_ = 0;
    Event<bool> changed_;
};

}  // namespace platform
