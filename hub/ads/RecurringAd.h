#pragma once

#include <memory>
#include <optional>

#include "hub/core/IAdsDirector.h"
#include "hub/core/AdPlace.h"
#include "platform/di/Deps.h"
#include "platform/tasks/CancellationTokenSource.h"
#include "platform/tasks/Task.h"

namespace hub {

class IRemoteConfigDirector;
class IAfkDirector;
class IAnalyticsDirector;

// Asks for interstitials without anyone asking: on the menu at an interval and
// while the player is idle, on top of outside-platform games at a rhythm. Each
// loop waits out the ad director's break before it asks; the director still
// applies its own gate. Each owner has its own instance. Main thread only.
class RecurringAd final {
public:
    using Inject = platform::Deps<IRemoteConfigDirector, IAdsDirector, IAfkDirector, IAnalyticsDirector>;

    RecurringAd(std::shared_ptr<IRemoteConfigDirector> remoteConfigDirector,
                std::shared_ptr<IAdsDirector> adsDirector, std::shared_ptr<IAfkDirector> afkDirector,
                std::shared_ptr<IAnalyticsDirector> analyticsDirector);
    ~RecurringAd();
    RecurringAd(const RecurringAd&) = delete;
    RecurringAd& operator=(const RecurringAd&) = delete;

    void StartMenuInterstitial(IAdsDirector::AdInfoAction paid, IAdsDirector::ErrorInfoAction error);
    void StartPlaygamaInterstitial(IAdsDirector::AdInfoAction paid, IAdsDirector::ErrorInfoAction error);
    void StartPlayhopInterstitial(IAdsDirector::AdInfoAction paid, IAdsDirector::ErrorInfoAction error);
    void StartAfkInterstitial(IAdsDirector::AdInfoAction paid, IAdsDirector::ErrorInfoAction error);

    void StopMenuInterstitial();
    void StopPlaygamaInterstitial();
    void StopPlayhopInterstitial();
    // Stops idle tracking as well.
    void StopAfkInterstitial();

    // The running loops' sources; the owners cancel them directly.
    std::optional<platform::CancellationTokenSource> _menuInterstitialAdCts;
    std::optional<platform::CancellationTokenSource> _playgamaInterstitialAdCts;
    std::optional<platform::CancellationTokenSource> _playhopInterstitialAdCts;
    std::optional<platform::CancellationTokenSource> _afkInterstitialAdCts;

private:
    // What a loop needs, shared with its coroutine so the loop may outlive its owner.
    struct Services {
        std::shared_ptr<IAdsDirector> ads;
        std::shared_ptr<IAfkDirector> afk;
        std::shared_ptr<IAnalyticsDirector> analytics;
    };

    void StartPlaceLoop(std::optional<platform::CancellationTokenSource>& field, AdPlace place, bool onEnter,
                        int delaySeconds, IAdsDirector::AdInfoAction paid, IAdsDirector::ErrorInfoAction error);
    static platform::Task<> PlaceLoop(Services services, AdPlace place, bool onEnter, int delaySeconds,
                                      IAdsDirector::AdInfoAction paid, IAdsDirector::ErrorInfoAction error,
                                      platform::CancellationToken token);
    static platform::Task<> AfkLoop(Services services, IAdsDirector::AdInfoAction paid,
                                    IAdsDirector::ErrorInfoAction error, platform::CancellationToken token);
    static void AskInterstitial(const Services& services, AdPlace place, const IAdsDirector::AdInfoAction& paid,
                                const IAdsDirector::ErrorInfoAction& error);

    std::shared_ptr<IRemoteConfigDirector> _remoteConfigDirector;
    Services services_;
};

}  // namespace hub
