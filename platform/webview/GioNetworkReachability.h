#pragma once

#include "platform/engine/Application.h"

namespace platform {

// Follows the system's network monitor (GIO) into Application's internet
// reachability: the value is read when following starts and updated on every
// change the monitor reports, which arrive while the GLib main context is
// iterated on the main thread (the desktop's frame step does). While it is not
// followed, Application's value is whatever was set last (tests set it directly).
class GioNetworkReachability {
public:
    GioNetworkReachability() = delete;

    // Main thread; idempotent.
    static void Start();
    static void Stop();
    static bool IsStarted();
    // What the monitor says now.
    static NetworkReachability Current();
};

}  // namespace platform
