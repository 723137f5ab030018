/*
 * Starts no service: initialization answers with an already completed task.
 */
#include "hub/analytics/AppsFlyerAnalyticsProviderStub.h"

namespace hub {

platform::Task<> AppsFlyerAnalyticsProviderStub::InitializeSdkAsync(platform::CancellationToken) {
    return platform::Task<>::CompletedTask();
}

}  // namespace hub
