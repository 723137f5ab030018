#pragma once

#include <cstdint>
#include <string>

namespace platform {

// What the engine reports about the device. Read from the running Linux system
// on first use (uname, /proc, /sys, /etc); every value is settable (device
// state for tests and simulations). Thread-safe.
class SystemInfo {
public:
    // The vendor and product name of the machine, else its architecture.
    static std::string DeviceModel();
    static void SetDeviceModel(std::string model);
    // "Linux <kernel release>", with the distribution's name when it gives one.
    static std::string OperatingSystem();
    static void SetOperatingSystem(std::string system);
    // The processor's model name, else its architecture.
    static std::string ProcessorType();
    static void SetProcessorType(std::string type);
    // Megabytes of system memory.
    static std::int32_t SystemMemorySize();
    static void SetSystemMemorySize(std::int32_t megabytes);
    // The driver of the first graphics card, with its PCI id when known; "Null Device" without one.
    static std::string GraphicsDeviceName();
    static void SetGraphicsDeviceName(std::string name);
    // 32 lower-case hexadecimal digits derived from the machine id and the app's
    // identifier, so apps cannot match each other's devices; stable across runs.
    static std::string DeviceUniqueIdentifier();
    static void SetDeviceUniqueIdentifier(std::string identifier);

    // Every value read from the system again.
    static void Reset();
};

}  // namespace platform
