#pragma once

#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

namespace hub {

// An outside service that has to be started before use.
class IInitializableSdk {
public:
    virtual ~IInitializableSdk() = default;
    // Completes once the service has started.
    virtual platform::Task<> InitializeSdkAsync(platform::CancellationToken token) = 0;
};

}  // namespace hub
