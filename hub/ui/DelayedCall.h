#pragma once

#include <functional>

#include "platform/tasks/CancellationToken.h"

namespace hub {

// Runs `action` once after `seconds` of scaled game time on the main thread,
// unless `token` is cancelled first.
void CallAfter(double seconds, platform::CancellationToken token, std::function<void()> action);

}  // namespace hub
