#include "hub/runtime/AdResultReports.h"

#include <utility>

#include "hub/core/IAnalyticsDirector.h"

namespace hub {

IAdsDirector::AdInfoAction AdResultReports::AdPaid(std::shared_ptr<IAnalyticsDirector> analytics,
                                                   std::string bundle, std::string version, AdType adType,
                                                   AdPlace place) {
    return [analytics = std::move(analytics), bundle = std::move(bundle), version = std::move(version), adType,
            place](AdInfo info) {
        if (!analytics) return;
        analytics->ShowAdResult(AnalyticsAction::Show, adType, place, bundle, version, std::move(info), ErrorInfo{});
    };
}

IAdsDirector::ErrorInfoAction AdResultReports::AdError(std::shared_ptr<IAnalyticsDirector> analytics,
                                                       std::string bundle, std::string version, AdType adType,
                                                       AdPlace place) {
    return [analytics = std::move(analytics), bundle = std::move(bundle), version = std::move(version), adType,
            place](ErrorInfo error) {
        if (!analytics) return;
        AdInfo info;
        info.NetworkName = error.AdLoadFailureInfo;
        analytics->ShowAdResult(AnalyticsAction::FailedShow, adType, place, bundle, version, std::move(info),
                                std::move(error));
    };
}

}  // namespace hub
