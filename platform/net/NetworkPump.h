#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <string_view>

#include "platform/engine/FrameLoop.h"
#include "platform/net/CurlTransfer.h"

namespace platform {

// Runs the transfers of the main thread: a frame-loop step early in every frame
// moves them on without blocking and finishes the ones that ended, so their
// callbacks run on the main thread before the frame's update. Installed on
// demand, and again after Engine::Reset, which drops the transfers running then.
// Main thread only.
class NetworkPump {
public:
    static constexpr FramePhase Phase = FramePhase::EarlyUpdate;
    static constexpr std::string_view StepName = "NetworkPump";

    static void Start(std::shared_ptr<CurlTransfer> transfer);
    // Stops a transfer without finishing it; false when it is not running.
    static bool Stop(const CurlTransfer& transfer);
    static void EnsureInstalled();
    static std::size_t ActiveCount();

    // Blocks until a running transfer has network activity or `timeout` passes;
    // returns at once when none is running. For loops that step frames on a manual
    // clock and would otherwise spin while a real socket has nothing yet.
    static void WaitForActivity(std::chrono::milliseconds timeout);
};

}  // namespace platform
