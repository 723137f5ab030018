#pragma once

#include <functional>
#include <string>

#include "platform/core/Event.h"
#include "platform/sdk/admob/AdMobTypes.h"

namespace platform::admob {

// A loaded interstitial or rewarded ad. Its events arrive on the main thread.
class IFullScreenAd {
public:
    virtual ~IFullScreenAd() = default;

    virtual const std::string& AdUnitId() const = 0;
    // False once shown, destroyed or expired.
    virtual bool CanShowAd() const = 0;
    virtual void Destroy() = 0;

    Event<> OnAdFullScreenContentClosed;
    // Once per impression.
    Event<AdValue> OnAdPaid;
    Event<AdError> OnAdFullScreenContentFailed;
};

class IInterstitialAd : public IFullScreenAd {
public:
    virtual void Show() = 0;
};

class IRewardedAd : public IFullScreenAd {
public:
    // The handler runs when the player has earned the reward.
    virtual void Show(std::function<void(Reward)> rewardHandler) = 0;
};

}  // namespace platform::admob
