#pragma once

#include <string>

#include "platform/core/Event.h"
#include "platform/sdk/applovin/MaxTypes.h"

namespace platform::applovin {

// The mediation SDK: calls by ad unit, and global callbacks per ad kind, raised
// on the main thread.
class IMaxSdk {
public:
    virtual ~IMaxSdk() = default;

    virtual void SetVerboseLogging(bool enabled) = 0;
    virtual void SetExtraParameter(const std::string& key, const std::string& value) = 0;
    virtual void InitializeSdk() = 0;
    virtual void ShowMediationDebugger() = 0;

    virtual void LoadInterstitial(const std::string& adUnitId) = 0;
    virtual bool IsInterstitialReady(const std::string& adUnitId) const = 0;
    virtual void ShowInterstitial(const std::string& adUnitId) = 0;

    virtual void LoadRewardedAd(const std::string& adUnitId) = 0;
    virtual bool IsRewardedAdReady(const std::string& adUnitId) const = 0;
    virtual void ShowRewardedAd(const std::string& adUnitId) = 0;

    virtual void CreateBanner(const std::string& adUnitId, MaxBannerPosition position) = 0;
    virtual void SetBannerBackgroundColor(const std::string& adUnitId, MaxColor color) = 0;
    virtual void ShowBanner(const std::string& adUnitId) = 0;
    virtual void HideBanner(const std::string& adUnitId) = 0;
    virtual void UpdateBannerPosition(const std::string& adUnitId, MaxBannerPosition position) = 0;

    Event<> OnSdkInitializedEvent;

    struct InterstitialEvents {
        Event<std::string, MaxAdInfo> OnAdLoadedEvent;
        Event<std::string, MaxErrorInfo> OnAdLoadFailedEvent;
        Event<std::string, MaxErrorInfo, MaxAdInfo> OnAdDisplayFailedEvent;
        Event<std::string, MaxAdInfo> OnAdHiddenEvent;
        Event<std::string, MaxAdInfo> OnAdRevenuePaidEvent;
    } Interstitial;

    struct RewardedEvents {
        Event<std::string, MaxAdInfo> OnAdLoadedEvent;
        Event<std::string, MaxErrorInfo> OnAdLoadFailedEvent;
        Event<std::string, MaxAdInfo> OnAdDisplayedEvent;
        Event<std::string, MaxAdInfo> OnAdClickedEvent;
        Event<std::string, MaxErrorInfo, MaxAdInfo> OnAdDisplayFailedEvent;
        Event<std::string, MaxAdInfo> OnAdHiddenEvent;
        Event<std::string, MaxReward, MaxAdInfo> OnAdReceivedRewardEvent;
        Event<std::string, MaxAdInfo> OnAdRevenuePaidEvent;
    } Rewarded;

    struct BannerEvents {
        Event<std::string, MaxAdInfo> OnAdLoadedEvent;
        Event<std::string, MaxErrorInfo> OnAdLoadFailedEvent;
        Event<std::string, MaxAdInfo> OnAdClickedEvent;
        Event<std::string, MaxAdInfo> OnAdRevenuePaidEvent;
    } Banner;
};

}  // namespace platform::applovin
