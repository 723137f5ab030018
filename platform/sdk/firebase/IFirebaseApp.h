#pragma once

#include <string>

#include "platform/sdk/firebase/DependencyStatus.h"
#include "platform/tasks/Task.h"

namespace platform::firebase {

// The library's core: the check of its dependencies and the default app.
// Main thread only; tasks complete on the main thread.
class IFirebaseApp {
public:
    virtual ~IFirebaseApp() = default;

    // Checks (and where it can, fixes) what the library needs on the device.
    virtual Task<DependencyStatus> CheckAndFixDependenciesAsync() = 0;
    // The default app's name; the first call creates the app.
    virtual std::string DefaultInstance() = 0;
};

}  // namespace platform::firebase
