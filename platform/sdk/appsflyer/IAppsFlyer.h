#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace platform::appsflyer {

// Receives the attribution service's conversion data; each callback takes one text.
class IAppsFlyerConversionData {
public:
    virtual ~IAppsFlyerConversionData() = default;
    virtual void onConversionDataSuccess(const std::string& conversionData) = 0;
    virtual void onConversionDataFail(const std::string& error) = 0;
    virtual void onAppOpenAttribution(const std::string& attributionData) = 0;
    virtual void onAppOpenAttributionFailure(const std::string& error) = 0;
};

// Receives the results of user invites and store links.
class IAppsFlyerUserInvite {
public:
    virtual ~IAppsFlyerUserInvite() = default;
    virtual void onInviteLinkGenerated(const std::string& link) = 0;
    virtual void onInviteLinkGeneratedFailure(const std::string& error) = 0;
    virtual void onOpenStoreLinkGenerated(const std::string& link) = 0;
};

// One ad impression's revenue; `mediationNetwork` in the service's numbering.
struct AFAdRevenueData {
    std::string monetizationNetwork;
    std::uint8_t mediationNetwork = 0;
    std::string currencyIso4217Code;
    double eventRevenue = 0.0;
};

// The attribution service's client library as the hub calls it. Callbacks come
// on the main thread, to receivers that still exist. Main thread only.
class IAppsFlyer {
public:
    virtual ~IAppsFlyer() = default;

    virtual void initSDK(const std::string& devKey, const std::string& appID,
                         std::weak_ptr<IAppsFlyerConversionData> receiver) = 0;
    virtual void setIsDebug(bool shouldEnable) = 0;
    virtual void startSDK() = 0;
    virtual void logAdRevenue(const AFAdRevenueData& adRevenueData,
                              const std::map<std::string, std::string>& additionalParameters) = 0;
    // Attributes the click and opens the store page of the app `appID`.
    virtual void attributeAndOpenStore(const std::string& appID, const std::string& campaign,
                                       const std::map<std::string, std::string>& userParams,
                                       std::weak_ptr<IAppsFlyerUserInvite> receiver) = 0;
};

}  // namespace platform::appsflyer
