#pragma once

#include <memory>

#include "hub/analytics/AnalyticsDirector.h"
#include "hub/analytics/AppsFlyerAnalyticsProvider.h"
#include "platform/di/DiContainer.h"

namespace hub {

// The outside analytics services of the desktop build are simulations: the
// attribution service and Firebase Analytics are made here; GameAnalytics and
// the other services come from the container.
struct AnalyticsSimulation {
    static std::shared_ptr<AppsFlyerAnalyticsProvider> MakeAppsFlyer(platform::DiContainer& container);
    static std::shared_ptr<AnalyticsDirector> MakeAnalyticsDirector(std::shared_ptr<ITimerFactory> timerFactory,
                                                                    platform::DiContainer& container);
};

}  // namespace hub
