#pragma once

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/engine/FrameLoop.h"
#include "platform/tween/TweenCore.h"

namespace platform {

// The frame-loop step that plays the tweens. Each frame it advances every
// playing top-level tween by the frame's scaled or unscaled time, except those
// made in this very frame; a tween whose target has been destroyed is ended
// first. A tween that throws is logged and ended. The step is installed on
// demand, again after Engine::Reset (which drops the tweens running then).
class TweenRunner {
public:
    static constexpr FramePhase Phase = FramePhase::Update;
    static constexpr std::string_view StepName = "TweenUpdate";

    // Main thread only. Idempotent.
    static void EnsureInstalled();
    // Starts running a new tween.
    static void Add(std::shared_ptr<detail::TweenCore> tween);
    // The running top-level tweens, oldest first.
    static std::vector<std::shared_ptr<detail::TweenCore>> Running();
};

}  // namespace platform
