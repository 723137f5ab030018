#pragma once

#include <memory>

#include "hub/ads/AdUnitIds.h"
#include "hub/ads/IAdsProvider.h"
#include "platform/sdk/applovin/IMaxSdk.h"

namespace hub {

// The second ad network adapter, over the mediation SDK's global callbacks:
// failed loads are retried with an exponential back-off, and the stored actions
// of a request stay until the next request of its kind replaces them. Main thread.
class AppLovinAdsProvider final : public IAdsProvider {
public:
    AppLovinAdsProvider(std::shared_ptr<platform::applovin::IMaxSdk> sdk, AdUnitIds units);
    ~AppLovinAdsProvider() override;
    AppLovinAdsProvider(const AppLovinAdsProvider&) = delete;
    AppLovinAdsProvider& operator=(const AppLovinAdsProvider&) = delete;

    MediationNetwork Network() const override { return MediationNetwork::ApplovinMax; }
    void Initialize() override;
    void ShowDebugger() override;
    void ShowInterstitial(Action interstitialFinish, AdInfoAction interstitialPaidEvent,
                          ErrorInfoAction interstitialError) override;
    void ShowRewardedAd(Action onAdStarted, Action rewardedFinish, AdInfoAction onAdWatched,
                        Action onAdDisplayFailed) override;
    void ShowBanner(AdInfoAction interstitialPaidEvent, ErrorInfoAction interstitialError) override;
    void HideBanner() override;
    void SetBannerPosition(BannerPosition position) override;
    void ToggleBannerVisibility();

    // Seconds before the next load after this many failures in a row: 2 to the
    // power of the failures, at most 64.
    static double RetryDelaySeconds(int attempts);
    // Rewarded ads are not set up by the SDK's start; this does it.
    void InitializeRewardedAds();

    int InterstitialRetryAttempt() const { return interstitialRetryAttempt; }
    bool IsBannerShowing() const { return isBannerShowing; }

private:
    void OnSdkInitialized();
    void InitializeInterstitialAds();
    void InitializeBannerAds();
    void LoadInterstitial();
    void LoadRewardedAd();
    void CallAfter(double seconds, Action action);
    AdInfo RevenueInfo(const platform::applovin::MaxAdInfo& info) const;

    std::shared_ptr<platform::applovin::IMaxSdk> _sdk;
    AdUnitIds _units;
    AdInfoAction _rewardedCallback;
    Action _onAdStartedCallback;
    Action _rewardedFinish;
    Action _onAdDisplayFailedCallback;
    bool isBannerShowing = false;
    int interstitialRetryAttempt = 0;
    int rewardedRetryAttempt = 0;
    Action _interstitialFinish;
    AdInfoAction _interstitialPaidEvent;
    ErrorInfoAction _interstitialError;
    AdInfoAction _bannerPaidEvent;
    ErrorInfoAction _bannerError;
    std::shared_ptr<int> _life = std::make_shared<int>(0);
};

}  // namespace hub
