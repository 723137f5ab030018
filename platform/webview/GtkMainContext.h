#pragma once

#include <chrono>
#include <string_view>

#include "platform/engine/FrameLoop.h"

namespace platform {

// The one GTK main context of the process, iterated by a frame-loop step so that
// everything GTK and WebKit signal arrives on the main thread inside a frame.
class GtkMainContext {
public:
    static constexpr FramePhase Phase = FramePhase::EarlyUpdate;
    static constexpr std::string_view StepName = "GtkMainContext";
    // Dispatches per frame at most, so a source that keeps itself ready cannot hold a frame.
    static constexpr int MaxDispatchesPerFrame = 1000;

    GtkMainContext() = delete;

    // Starts GTK on the main thread once (later calls answer the first one) and
    // installs the step; false when there is no display. Keeps the C locale for
    // number texts. As root, WebKit's sandbox cannot start and is turned off.
    static bool Initialize();
    static bool IsInitialized();

    // Appends the step unless the loop has it (after Engine::Reset it has not).
    static void EnsureStepInstalled();
    // What the step does: dispatches what is ready, without blocking.
    static void DispatchPending();
    // Blocks until something is ready to dispatch or the time is up, dispatching
    // nothing; true when something is ready. For loops that would otherwise spin
    // while they wait on the web processes.
    static bool WaitForWork(std::chrono::milliseconds timeout);
};

}  // namespace platform
