#pragma once

#include <memory>
#include <optional>

#include "hub/core/AdPlace.h"
#include "hub/core/IAdsDirector.h"
#include "hub/core/IAfkDirector.h"
#include "hub/core/IAnalyticsDirector.h"
#include "hub/remoteconfig/IRemoteConfigDirector.h"
#include "platform/di/Deps.h"
#include "platform/tasks/CancellationTokenSource.h"

namespace hub {

// Interstitials nobody asks for: on the menu at an interval and when the player
// is idle, and over outside-platform games at a rhythm. Each loop only decides
// when to ask; the ad director still applies its gate and break. Main thread.
class RecurringAd {
public:
    using Inject = platform::Deps<IRemoteConfigDirector, IAdsDirector, IAfkDirector, IAnalyticsDirector>;
    using AdInfoAction = IAdsDirector::AdInfoAction;
    using ErrorInfoAction = IAdsDirector::ErrorInfoAction;

    RecurringAd(std::shared_ptr<IRemoteConfigDirector> remoteConfigDirector,
                std::shared_ptr<IAdsDirector> adsDirector, std::shared_ptr<IAfkDirector> afkDirector,
                std::shared_ptr<IAnalyticsDirector> analyticsDirector);
    ~RecurringAd();
    RecurringAd(const RecurringAd&) = delete;
    RecurringAd& operator=(const RecurringAd&) = delete;

    void StartMenuInterstitial(AdInfoAction paid, ErrorInfoAction error);
    void StartPlaygamaInterstitial(AdInfoAction paid, ErrorInfoAction error);
    void StartPlayhopInterstitial(AdInfoAction paid, ErrorInfoAction error);
    void StartAfkInterstitial(AdInfoAction paid, ErrorInfoAction error);
    void StopMenuInterstitial();
    void StopPlaygamaInterstitial();
    void StopPlayhopInterstitial();
    void StopAfkInterstitial();

    // The running loops' sources; the game states cancel them directly.
    std::optional<platform::CancellationTokenSource> _menuInterstitialAdCts;
    std::optional<platform::CancellationTokenSource> _playgamaInterstitialAdCts;
    std::optional<platform::CancellationTokenSource> _playhopInterstitialAdCts;
    std::optional<platform::CancellationTokenSource> _afkInterstitialAdCts;

private:
    void StartPlaceLoop(std::optional<platform::CancellationTokenSource>& source, AdPlace place,
                        AdInfoAction paid, ErrorInfoAction error);

    std::shared_ptr<IRemoteConfigDirector> _remoteConfigDirector;
    std::shared_ptr<IAdsDirector> _adsDirector;
    std::shared_ptr<IAfkDirector> _afkDirector;
    std::shared_ptr<IAnalyticsDirector> _analyticsDirector;
};

}  // namespace hub
