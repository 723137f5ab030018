#pragma once

#include <memory>
#include <string>

#include "hub/core/IAdsDirector.h"
#include "hub/core/AdPlace.h"
#include "hub/core/AdType.h"

namespace hub {

class IAnalyticsDirector;

// The callbacks through which the states report a shown or failed ad, for one
// ad type, place and bundle.
struct AdResultReports {
    // Reports Show with the ad's record.
    static IAdsDirector::AdInfoAction AdPaid(std::shared_ptr<IAnalyticsDirector> analytics, std::string bundle,
                                             std::string version, AdType adType, AdPlace place);
    // Reports FailedShow with a record naming the failure as its network.
    static IAdsDirector::ErrorInfoAction AdError(std::shared_ptr<IAnalyticsDirector> analytics, std::string bundle,
                                                 std::string version, AdType adType, AdPlace place);
};

}  // namespace hub
