#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/sdk/admob/AdMobTypes.h"
#include "platform/sdk/admob/IBannerView.h"
#include "platform/sdk/admob/IFullScreenAd.h"

namespace platform::admob {

// The ad network's client library: start-up, ad loading and its inspector.
class IMobileAds {
public:
    virtual ~IMobileAds() = default;

    using LoadedInterstitial = std::function<void(std::shared_ptr<IInterstitialAd>, std::optional<AdError>)>;
    using LoadedRewarded = std::function<void(std::shared_ptr<IRewardedAd>, std::optional<AdError>)>;

    // Asks for every ad event to be delivered on the main thread.
    virtual void SetRaiseAdEventsOnMainThread(bool value) = 0;
    // The status is absent when the start failed.
    virtual void Initialize(std::function<void(std::optional<InitializationStatus>)> onInitialized) = 0;
    virtual void OpenAdInspector(std::function<void(std::optional<AdError>)> onClosed) = 0;
    // Exactly one of ad and error is set in the answer, or neither when nothing was filled.
    virtual void LoadInterstitial(const std::string& adUnitId, LoadedInterstitial onLoaded) = 0;
    virtual void LoadRewarded(const std::string& adUnitId, LoadedRewarded onLoaded) = 0;
    virtual std::shared_ptr<IBannerView> CreateBanner(const std::string& adUnitId, AdSize size,
                                                      AdPosition position) = 0;
};

}  // namespace platform::admob
