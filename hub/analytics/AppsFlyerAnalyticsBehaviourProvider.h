#pragma once

#include <string>

#include "platform/scene/Component.h"
#include "platform/sdk/appsflyer/IAppsFlyer.h"

namespace hub {

// The receiver of the attribution service's callbacks; the hub needs none of
// them, so each does nothing.
class AppsFlyerAnalyticsBehaviourProvider final : public platform::Component,
                                                  public platform::appsflyer::IAppsFlyerConversionData,
                                                  public platform::appsflyer::IAppsFlyerUserInvite {
public:
    void onConversionDataSuccess(const std::string&) override {}
    void onConversionDataFail(const std::string&) override {}
    void onAppOpenAttribution(const std::string&) override {}
    void onAppOpenAttributionFailure(const std::string&) override {}
    void onInviteLinkGenerated(const std::string&) override {}
    void onInviteLinkGeneratedFailure(const std::string&) override {}
    void onOpenStoreLinkGenerated(const std::string&) override {}
};

}  // namespace hub
