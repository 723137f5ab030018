#pragma once

#include <functional>
#include <utility>

#include "platform/tasks/Task.h"
#include "platform/tasks/TaskCompletionSource.h"
#include "platform/tween/Tween.h"

namespace framework {

// The task a transition returns for its tween. It completes when the tween
// ends, whether it completes or is killed first (its window destroyed while it
// animates, for instance), so that no caller waits for ever. `atCompletion`
// runs before it, and only when the tween completes.
inline platform::Task<> TweenEnd(platform::Tween& tween, std::function<void()> atCompletion = {}) {
    platform::TaskCompletionSource<> done;
    if (atCompletion) tween.OnComplete(std::move(atCompletion));
    tween.OnKill([done] { done.TrySetResult(); });
    return done.GetTask();
}

}  // namespace framework
