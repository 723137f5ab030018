#pragma once

#include <atomic>
#include <memory>

#include "hub/ads/IAdsProvider.h"
#include "hub/ads/InterstitialGate.h"
#include "hub/ads/TimeControlledAd.h"
#include "hub/core/IAdsDirector.h"
#include "platform/core/IDisposable.h"
#include "platform/di/Deps.h"
#include "platform/tasks/CancellationTokenSource.h"

namespace hub {

// The hub's ads: the network adapter behind a break after every ad and, for
// fresh organic installs with ads switched off remotely, a gate on interstitials.
// Refused requests answer their caller as failed, so a game never waits for them.
class TimeControlledAdDirector final : public IAdsDirector, public platform::IDisposable {
public:
    using Inject = platform::Deps<IRemoteConfigDirector, ISessionDirector>;
    using Interfaces = platform::Implements<IAdsDirector, IInitializableSdk, platform::IDisposable>;

    // Makes the network adapter in use over the platform's ad network.
    TimeControlledAdDirector(std::shared_ptr<IRemoteConfigDirector> remoteConfigDirector,
                             std::shared_ptr<ISessionDirector> sessionDirector);
    TimeControlledAdDirector(std::shared_ptr<IAdsProvider> adsProvider, InterstitialGate gate,
                             std::shared_ptr<IRemoteConfigDirector> remoteConfigDirector,
                             std::shared_ptr<ISessionDirector> sessionDirector);
    ~TimeControlledAdDirector() override;

    MediationNetwork Network() const override { return _adsProvider->Network(); }
    bool InterstitialDenied() const override;
    float BlockTime() const override;
    void ShowDebugger() override { _adsProvider->ShowDebugger(); }
    void ShowInterstitial(AdInfoAction interstitialPaidEvent, ErrorInfoAction interstitialError) override;
    void ShowRewardedAd(Action onAdStarted, AdInfoAction onAdWatched, Action onAdDisplayFailed) override;
    void ToggleBannerVisibility(bool value, AdInfoAction interstitialPaidEvent,
                                ErrorInfoAction interstitialError) override;
    void SetBannerPosition(BannerPosition position) override { _adsProvider->SetBannerPosition(position); }
    platform::Task<> InitializeSdkAsync(platform::CancellationToken token) override;
    void Dispose() override {}

    bool IsRemoteConfigReady() const { return _isRemoteConfigInitialized.load(); }
    void MarkRemoteConfigInitialized();
    IRemoteConfigDirector& RemoteConfigDirector() const { return *_remoteConfigDirector; }
    TimeControlledAd& Clock() const { return *_timeControlled; }

private:
    friend struct InterstitialRequest;
    bool AdsAllowed() const;

    std::shared_ptr<IAdsProvider> _adsProvider;
    std::unique_ptr<TimeControlledAd> _timeControlled;
    std::shared_ptr<IRemoteConfigDirector> _remoteConfigDirector;
    std::atomic<bool> _isRemoteConfigInitialized{false};
    InterstitialGate _gate;
    // Requests still waiting end when the director goes.
    platform::CancellationTokenSource _life;
};

}  // namespace hub
