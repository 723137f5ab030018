/*
 * Runs an action later through a coroutine that is started and not awaited.
 */
#include "hub/ui/DelayedCall.h"

#include <utility>

#include "platform/tasks/FrameAwaiters.h"
#include "platform/tasks/Task.h"

namespace hub {

namespace {

// Taken by value: the coroutine outlives CallAfter, so reference parameters would dangle after the
// first suspension.
platform::Task<> RunAfter(double seconds, platform::CancellationToken token, std::function<void()> action) {
    co_await platform::Delay(seconds, platform::DelayType::DeltaTime, token);
    if (!token.IsCancellationRequested()) action();
}

}  // namespace

void CallAfter(double seconds, platform::CancellationToken token, std::function<void()> action) {
    RunAfter(seconds, std::move(token), std::move(action)).Forget();
}

}  // namespace hub
