#include "hub/ads/AdsStub.h"

#include <limits>

namespace hub {

float AdsStub::BlockTime() const { return std::numeric_limits<float>::max(); }

void AdsStub::ShowInterstitial(AdInfoAction interstitialPaidEvent, ErrorInfoAction) {
    if (interstitialPaidEvent) interstitialPaidEvent(AdInfo{});
}

void AdsStub::ShowRewardedAd(Action, AdInfoAction onAdWatched, Action) {
    if (onAdWatched) onAdWatched(AdInfo{});
}

void AdsStub::ToggleBannerVisibility(bool, AdInfoAction interstitialPaidEvent, ErrorInfoAction) {
    if (interstitialPaidEvent) interstitialPaidEvent(AdInfo{});
}

platform::Task<> AdsStub::InitializeSdkAsync(platform::CancellationToken) {
    return platform::Task<>::CompletedTask();
}

}  // namespace hub
