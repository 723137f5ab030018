#pragma once

#include <cstdint>
#include <memory>

#include "hub/ads/AdUnitIds.h"
#include "hub/ads/IAdsProvider.h"
#include "platform/sdk/admob/IConsentInformation.h"
#include "platform/sdk/admob/IMobileAds.h"

namespace hub {

// The ad network in use, with its consent SDK: consent where needed, the
// network's start, one interstitial and one rewarded ad kept loaded, one banner.
// The director does all timing and gating. Main thread only.
class AdMobAdsProvider final : public IAdsProvider {
public:
    AdMobAdsProvider(std::shared_ptr<platform::admob::IMobileAds> mobileAds,
                     std::shared_ptr<platform::admob::IConsentInformation> consent, AdUnitIds units);
    ~AdMobAdsProvider() override;
    AdMobAdsProvider(const AdMobAdsProvider&) = delete;
    AdMobAdsProvider& operator=(const AdMobAdsProvider&) = delete;

    MediationNetwork Network() const override { return MediationNetwork::GoogleAdMob; }
    void Initialize() override;
    void ShowDebugger() override;
    void ShowInterstitial(Action interstitialFinish, AdInfoAction interstitialPaidEvent,
                          ErrorInfoAction interstitialError) override;
    void ShowRewardedAd(Action onAdStarted, Action rewardedFinish, AdInfoAction onAdWatched,
                        Action onAdDisplayFailed) override;
    void ShowBanner(AdInfoAction interstitialPaidEvent, ErrorInfoAction interstitialError) override;
    void HideBanner() override;
    void SetBannerPosition(BannerPosition position) override;

    BannerPosition PendingBannerPosition() const { return _pendingBannerPosition; }

    // The network's place for a banner position.
    static platform::admob::AdPosition ToAdPosition(BannerPosition position);

private:
    void StartNetwork();
    void LoadInterstitial();
    void LoadRewarded();
    void ApplyCustomPosition();
    // A callback that does nothing once this adapter is gone.
    template <typename F>
    auto Guarded(F f);

    std::shared_ptr<platform::admob::IMobileAds> _mobileAds;
    std::shared_ptr<platform::admob::IConsentInformation> _consent;
    AdUnitIds _units;
    std::shared_ptr<platform::admob::IBannerView> _bannerView;
    std::shared_ptr<platform::admob::IInterstitialAd> _interstitialAd;
    std::shared_ptr<platform::admob::IRewardedAd> _rewardedAd;
    BannerPosition _pendingBannerPosition = BannerPosition::BottomCenter;
    // A load answered after a newer one was asked for is dropped.
    std::uint64_t _interstitialLoads = 0;
    std::uint64_t _rewardedLoads = 0;
    bool _consentRunning = false;
    std::shared_ptr<int> _life = std::make_shared<int>(0);
};

}  // namespace hub
