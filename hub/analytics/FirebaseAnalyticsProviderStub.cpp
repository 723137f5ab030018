/*
 * Returns a task that is already complete and ignores the token.
 */
#include "hub/analytics/FirebaseAnalyticsProviderStub.h"

namespace hub {

platform::Task<> FirebaseAnalyticsProviderStub::InitializeSdkAsync(platform::CancellationToken) {
    return platform::Task<>::CompletedTask();
}

}  // namespace hub
