/*
 * Keeps a running count of the engine's low-memory warnings, which DeviceInfoDirector reads and
 * clears.
 */
#include "hub/analytics/DeviceLowMemReporter.h"

#include <optional>

#include "platform/engine/Application.h"

namespace hub {

std::atomic<std::int32_t> DeviceLowMemReporter::LowMemRequests{0};

namespace {

// Empty until Init has run, then holds the current subscription.
std::optional<platform::Subscription>& Listening() {
    static std::optional<platform::Subscription> subscription;
    return subscription;
}

}  // namespace

void DeviceLowMemReporter::Init() {
    auto& listening = Listening();
    // Without this removal, a second Init would count each warning twice.
    if (listening) platform::Application::LowMemory().Remove(*listening);
    listening = platform::Application::LowMemory().Add([] { OnLowMemRequest(); });
}

void DeviceLowMemReporter::ResetStatic() { LowMemRequests = 0; }

void DeviceLowMemReporter::OnLowMemRequest() { ++LowMemRequests; }

}  // namespace hub
