#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "hub/analytics/AppsFlyerAnalyticsBehaviourProvider.h"
#include "hub/core/AdInfo.h"
#include "hub/core/IAdsDirector.h"
#include "hub/core/IInitializableSdk.h"
#include "platform/di/Deps.h"
#include "platform/sdk/appsflyer/IAppsFlyer.h"

namespace hub {

// Starts the attribution service (with the hub setting AppsFlyerDevKey), reports
// ad revenue to it and attributes cross-promotion clicks. One per app run, shared
// by the analytics director and the boot. Main thread only.
class AppsFlyerAnalyticsProvider final : public IInitializableSdk {
public:
    using Inject = platform::Deps<IAdsDirector, platform::appsflyer::IAppsFlyer>;

    static constexpr std::string_view IosAppID = "null";
    static constexpr std::string_view ReceiverObjectName = "AppsFlyerAnalyticsProvider";

    AppsFlyerAnalyticsProvider(std::shared_ptr<IAdsDirector> adsDirector,
                               std::shared_ptr<platform::appsflyer::IAppsFlyer> sdk);

    // Completes at once: the hub does not wait for the service's own start.
    platform::Task<> InitializeSdkAsync(platform::CancellationToken token) override;
    void LoadAdRevenuePaid(const AdInfo& adInfo);
    void ClickCrossPromo(const std::string& androidBundle, std::int64_t iosId, const std::string& place);

    // The one receiver of the run, on an object kept across scene loads; made on first use.
    static std::shared_ptr<AppsFlyerAnalyticsBehaviourProvider> GetBehaviourReceiver();

private:
    std::shared_ptr<IAdsDirector> _adsDirector;
    std::shared_ptr<platform::appsflyer::IAppsFlyer> _sdk;
};

}  // namespace hub
