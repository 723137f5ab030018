#pragma once

#include "hub/core/IAdsDirector.h"

namespace hub {

// The director of the reduced composition: shows nothing and reports every
// interstitial, rewarded ad and banner as paid at once, with an empty record.
class AdsStub final : public IAdsDirector {
public:
    MediationNetwork Network() const override { return MediationNetwork::Custom; }
    bool InterstitialDenied() const override { return true; }
    float BlockTime() const override;
    void ShowDebugger() override {}
    void ShowInterstitial(AdInfoAction interstitialPaidEvent,
                          ErrorInfoAction interstitialError) override;
    void ShowRewardedAd(Action onAdStarted, AdInfoAction onAdWatched,
                        Action onAdDisplayFailed) override;
    void ToggleBannerVisibility(bool value, AdInfoAction interstitialPaidEvent,
                                ErrorInfoAction interstitialError) override;
    void SetBannerPosition(BannerPosition) override {}
    platform::Task<> InitializeSdkAsync(platform::CancellationToken token) override;
};

}  // namespace hub
