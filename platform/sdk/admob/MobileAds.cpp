/*
 * Holds one shared simulated ad network client behind a mutex, created by the first Instance call
 * unless SetInstance supplied one.
 */
#include "platform/sdk/admob/MobileAds.h"

#include <mutex>

#include "platform/core/Exception.h"
#include "platform/engine/EngineLog.h"
#include "platform/scene/Resources.h"

namespace platform::admob {

namespace {

std::mutex mutex;
std::shared_ptr<SimulatedMobileAds> instance;

// Missing text gives the defaults silently; malformed text gives them with a warning.
SimulatedAdNetworkSettings LoadSettings(const std::string& settingsFile) {
    const auto text = Resources::LoadText(settingsFile);
    if (!text) return {};
    try {
        return SimulatedAdNetworkSettings::FromJson(*text);
    } catch (const FormatException& error) {
        EngineLogger::Default().Log(LogType::Warning, "Simulated ad network settings ignored: " + error.Message());
        return {};
    }
}

}  // namespace

std::shared_ptr<SimulatedMobileAds> MobileAds::Instance(const std::string& settingsFile) {
    std::lock_guard lock(mutex);
    // The file name matters only when a client is created; later calls ignore it.
    if (!instance) instance = std::make_shared<SimulatedMobileAds>(LoadSettings(settingsFile));
    return instance;
}

void MobileAds::SetInstance(std::shared_ptr<SimulatedMobileAds> network) {
    std::lock_guard lock(mutex);
    // Null makes the next Instance call create a new client.
    instance = std::move(network);
}

}  // namespace platform::admob
