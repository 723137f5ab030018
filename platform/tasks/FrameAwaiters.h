#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>
#include <utility>

#include "platform/core/EnumNames.h"
#include "platform/engine/FrameLoop.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

namespace platform {

// The clock a Delay counts on.
enum class DelayType : std::uint8_t {
    DeltaTime,          // scaled game time (Time::Seconds)
    UnscaledDeltaTime,  // unscaled game time (Time::UnscaledSeconds)
    Realtime,           // real time (Time::RealtimeSinceStartup), as real-time wait timers use
};

template <>
struct EnumNames<DelayType> {
    static constexpr std::array<std::pair<DelayType, std::string_view>, 3> entries{{
        {DelayType::DeltaTime, "DeltaTime"},
        {DelayType::UnscaledDeltaTime, "UnscaledDeltaTime"},
        {DelayType::Realtime, "Realtime"},
    }};
};

// Frame-based awaits. Each completes from the scheduler's frame-loop step, on the
// main thread. With a token already cancelled they are canceled at once; a
// cancellation while pending completes them as canceled in the scheduler's next
// run (never inside Cancel itself).

// Completes in the next frame.
Task<> Yield(CancellationToken token = {});
// Completes `frameCount` frames from now; at once for 0.
Task<> DelayFrame(int frameCount, CancellationToken token = {});
// Completes in the first frame in which `seconds` have passed on the chosen clock; at once for 0.
Task<> Delay(double seconds, DelayType delayType = DelayType::DeltaTime, CancellationToken token = {});
Task<> Delay(double seconds, CancellationToken token);
// Completes once `predicate` holds: at once if it already does, otherwise in the
// first frame that finds it true. A predicate that throws fails the task.
Task<> WaitUntil(std::function<bool()> predicate, CancellationToken token = {});

// The frame-loop step that completes pending frame-based awaits. It is installed
// on demand (again after Engine::Reset, which drops the awaits pending then).
class FrameScheduler {
public:
    static constexpr FramePhase Phase = FramePhase::Update;
    static constexpr std::string_view StepName = "TaskScheduler";

    // Main thread only. Idempotent.
    static void EnsureInstalled();
    static std::size_t PendingCount();
};

}  // namespace platform
