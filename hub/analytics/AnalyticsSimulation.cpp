/*
 * Wires the desktop analytics by hand, mixing container services with simulated SDKs. The
 * container must be able to resolve AppsFlyerAnalyticsProvider before MakeAnalyticsDirector runs.
 */
#include "hub/analytics/AnalyticsSimulation.h"

#include "platform/sdk/appsflyer/SimulatedAppsFlyer.h"
#include "platform/sdk/firebase/SimulatedFirebaseAnalytics.h"
#include "platform/sdk/firebase/SimulatedFirebaseApp.h"

namespace hub {

// Each call makes a new provider with its own simulated SDK.
std::shared_ptr<AppsFlyerAnalyticsProvider> AnalyticsSimulation::MakeAppsFlyer(platform::DiContainer& container) {
    return std::make_shared<AppsFlyerAnalyticsProvider>(container.Resolve<IAdsDirector>(),
                                                        std::make_shared<platform::appsflyer::SimulatedAppsFlyer>());
}

std::shared_ptr<AnalyticsDirector> AnalyticsSimulation::MakeAnalyticsDirector(
    std::shared_ptr<ITimerFactory> timerFactory, platform::DiContainer& container) {
    // The AppsFlyer provider is resolved, not made with MakeAppsFlyer here, so the director gets
    // the instance the container hands out.
    return std::make_shared<AnalyticsDirector>(
        std::move(timerFactory), container.Resolve<IAuthDirector>(), container.Resolve<AppsFlyerAnalyticsProvider>(),
        container.Resolve<ISessionDirector>(), container.Resolve<platform::IGameAnalytics>(),
        std::make_shared<platform::firebase::SimulatedFirebaseApp>(),
        std::make_shared<platform::firebase::SimulatedFirebaseAnalytics>());
}

}  // namespace hub
