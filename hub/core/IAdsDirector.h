#pragma once

#include <functional>

#include "hub/core/AdInfo.h"
#include "hub/core/BannerPosition.h"
#include "hub/core/ErrorInfo.h"
#include "hub/core/MediationNetwork.h"
#include "hub/core/IInitializableSdk.h"

namespace hub {

// What the rest of the hub sees of advertising. Every action argument may be
// empty; an empty action is simply not called.
class IAdsDirector : public IInitializableSdk {
public:
    using AdInfoAction = std::function<void(AdInfo)>;
    using ErrorInfoAction = std::function<void(ErrorInfo)>;
    using Action = std::function<void()>;

    virtual MediationNetwork Network() const = 0;
    // True when no interstitial may be shown: during the break after the last ad, or
    // while ads are off for this install.
    virtual bool InterstitialDenied() const = 0;
    // Seconds left until ads are allowed again.
    virtual float BlockTime() const = 0;
    virtual void ShowDebugger() = 0;
    // The paid action runs when the ad reports revenue, the error action when it
    // fails to show or is refused, so the caller is always answered.
    virtual void ShowInterstitial(AdInfoAction interstitialPaidEvent,
                                  ErrorInfoAction interstitialError) = 0;
    // A refused request answers through the display-failed action.
    virtual void ShowRewardedAd(Action onAdStarted, AdInfoAction onAdWatched,
                                Action onAdDisplayFailed) = 0;
    // True shows the banner, reporting revenue and load failures through the
    // actions; false hides it.
    virtual void ToggleBannerVisibility(bool value, AdInfoAction interstitialPaidEvent,
                                        ErrorInfoAction interstitialError) = 0;
    virtual void SetBannerPosition(BannerPosition position) = 0;
};

}  // namespace hub
