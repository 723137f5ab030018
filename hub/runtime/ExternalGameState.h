#pragma once

#include <memory>
#include <optional>
#include <string>

#include "bridge/GameHubCommand.h"
#include "framework/fsm/IState.h"
#include "hub/core/IAdsDirector.h"
#include "hub/core/IAnalyticsDirector.h"
#include "hub/hosting/IWebGameProvider.h"
#include "hub/localgames/IRecentlyPlayedGamesDirector.h"
#include "hub/remoteconfig/IRemoteConfigDirector.h"
#include "hub/runtime/ExternalGameDataArgs.h"
#include "hub/core/IOrientationDirector.h"
#include "hub/ui/WindowsConductorUI.h"
#include "platform/core/Event.h"
#include "platform/di/Deps.h"
#include "platform/tasks/CancellationTokenSource.h"

namespace platform {
class DiContainer;
}

namespace hub {

class FSMCore;
class RecurringAd;

// Runs a game of an outside platform: recently played, playtime reports, the
// banner when the platform has one, the platform's interstitial loop, until the
// game closes.
class ExternalGameState final : public framework::IActivatedState<ExternalGameDataArgs> {
public:
    using Inject = platform::Deps<FSMCore, IAdsDirector, IWebGameProvider, IAnalyticsDirector, IOrientationDirector,
                                  IRemoteConfigDirector, IRecentlyPlayedGamesDirector, WindowsConductorUI,
                                  platform::DiContainer>;

    ExternalGameState(std::shared_ptr<FSMCore> fsm, std::shared_ptr<IAdsDirector> adsDirector,
                      std::shared_ptr<IWebGameProvider> webGameProvider,
                      std::shared_ptr<IAnalyticsDirector> analyticsDirector,
                      std::shared_ptr<IOrientationDirector> orientationDirector,
                      std::shared_ptr<IRemoteConfigDirector> remoteConfigDirector,
                      std::shared_ptr<IRecentlyPlayedGamesDirector> recentlyPlayed,
                      std::shared_ptr<WindowsConductorUI> conductor, std::shared_ptr<platform::DiContainer> container);
    ~ExternalGameState() override;

    void ActivateState(framework::IStateMachine& machine, ExternalGameDataArgs data) override;
    void UpdateState() override {}
    // Also closes the host, so a state left without the game's close (a re-boot)
    // leaves no view behind.
    void Dispose() override;

private:
    void EnableBannerAd();
    void EnableInterstitialLoopAd(AdPlace place);
    void ReceiveAnyCommandFromGame(Quorvane::GameHubCommand command, const std::optional<std::string>& values);
    std::string VersionText() const;

    FSMCore& _fsm;
    std::shared_ptr<IAdsDirector> _adsDirector;
    std::shared_ptr<WindowsConductorUI> _conductor;
    std::shared_ptr<IWebGameProvider> _webGameProvider;
    std::shared_ptr<IAnalyticsDirector> _analyticsDirector;
    std::shared_ptr<IOrientationDirector> _orientationDirector;
    std::shared_ptr<IRemoteConfigDirector> _remoteConfigDirector;
    std::shared_ptr<IRecentlyPlayedGamesDirector> _recentlyPlayed;
    std::shared_ptr<RecurringAd> _recurringAd;
    std::optional<platform::CancellationTokenSource> _cts;
    std::shared_ptr<const GamePreviewModel> _model;
    platform::Subscription _commandSubscription = 0;
    platform::Subscription _pluginStarted = 0;
};

}  // namespace hub
