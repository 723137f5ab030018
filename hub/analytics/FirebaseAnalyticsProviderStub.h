#pragma once

#include "hub/core/IInitializableSdk.h"

namespace hub {

// Stands for the Firebase start-up until its adapter is built: starts nothing
// and is started at once.
class FirebaseAnalyticsProviderStub final : public IInitializableSdk {
public:
    platform::Task<> InitializeSdkAsync(platform::CancellationToken token) override;
};

}  // namespace hub
