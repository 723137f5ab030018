#pragma once

#include <atomic>
#include <cstdint>

namespace hub {

// Counts the system's low-memory warnings between two device descriptions.
class DeviceLowMemReporter {
public:
    static std::atomic<std::int32_t> LowMemRequests;

    // Listens to the engine's low-memory warning; run once after the first scene
    // loaded (again, it still listens once).
    static void Init();
    // Back to 0; run at the earliest start-up stage.
    static void ResetStatic();
    static void OnLowMemRequest();
};

}  // namespace hub
