#pragma once

#include <memory>

#include "platform/tween/Tween.h"

namespace testsupport {

// Starts a coroutine that awaits the tween's completion; the flag turns true when
// that coroutine resumes.
std::shared_ptr<bool> WatchTween(const platform::Tween& tween);

}  // namespace testsupport
