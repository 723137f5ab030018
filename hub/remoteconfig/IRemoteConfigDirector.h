#pragma once

#include <memory>

#include "hub/remoteconfig/HubRemoteConfig.h"
#include "hub/core/IInitializableSdk.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

namespace hub {

// Starts the remote configuration service and builds the hub's remote values from it.
// Main thread only.
class IRemoteConfigDirector : public IInitializableSdk {
public:
    // Waits for the service's values and builds them; null when `token` is cancelled.
    virtual platform::Task<std::shared_ptr<const HubRemoteConfig>> InitializeRemoteConfigAsync(
        platform::CancellationToken token) = 0;
    // The values built last; null before the first build.
    virtual std::shared_ptr<const HubRemoteConfig> RemoteConfig() const = 0;
};

}  // namespace hub
