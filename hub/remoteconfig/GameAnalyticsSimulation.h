#pragma once

#include <memory>

#include "hub/core/HubSettings.h"
#include "platform/sdk/gameanalytics/SimulatedGameAnalytics.h"

namespace hub {

// The simulated GameAnalytics library with its remote values from the source the hub
// setting RemoteConfigValues names: an http(s) address is fetched at start-up, any
// other text is a file of the resources folder. A missing or unreadable file leaves
// no remote values (every default stands), with a warning.
std::shared_ptr<platform::SimulatedGameAnalytics> MakeGameAnalyticsSimulation(const HubSettings& settings);

}  // namespace hub
