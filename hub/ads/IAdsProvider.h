#pragma once

#include <functional>

#include "hub/core/AdInfo.h"
#include "hub/core/BannerPosition.h"
#include "hub/core/ErrorInfo.h"
#include "hub/core/MediationNetwork.h"

namespace hub {

// One ad network as the ad director sees it. Every action may be empty.
class IAdsProvider {
public:
    using AdInfoAction = std::function<void(AdInfo)>;
    using ErrorInfoAction = std::function<void(ErrorInfo)>;
    using Action = std::function<void()>;

    virtual ~IAdsProvider() = default;

    virtual MediationNetwork Network() const = 0;
    // Starts the network (consent first where it needs it) and the first loads.
    virtual void Initialize() = 0;
    virtual void ShowDebugger() = 0;
    virtual void ShowInterstitial(Action interstitialFinish, AdInfoAction interstitialPaidEvent,
                                  ErrorInfoAction interstitialError) = 0;
    virtual void ShowRewardedAd(Action onAdStarted, Action rewardedFinish, AdInfoAction onAdWatched,
                                Action onAdDisplayFailed) = 0;
    virtual void ShowBanner(AdInfoAction interstitialPaidEvent, ErrorInfoAction interstitialError) = 0;
    virtual void HideBanner() = 0;
    virtual void SetBannerPosition(BannerPosition position) = 0;
};

}  // namespace hub
