#pragma once

#include <string_view>

#include "platform/engine/Application.h"
#include "platform/engine/FrameLoop.h"

namespace platform {

// Follows the system's network monitor (GIO) into Application's internet
// reachability: the value is read when following starts and updated on every
// change the monitor reports, on the main thread. While it is not followed,
// Application's value is whatever was set last (tests set it directly).
class GioNetworkReachability {
public:
    static constexpr FramePhase Phase = FramePhase::EarlyUpdate;
    static constexpr std::string_view StepName = "GioNetworkReachability";

    GioNetworkReachability() = delete;

    // Main thread; idempotent. Without GTK running, a frame step lets the
    // monitor's events arrive.
    static void Start();
    static void Stop();
    static bool IsStarted();
    // What the monitor says now.
    static NetworkReachability Current();
};

}  // namespace platform
