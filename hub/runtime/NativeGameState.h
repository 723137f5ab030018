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
#include "hub/core/IOrientationDirector.h"
#include "hub/runtime/NativeGameStateArgs.h"
#include "hub/ui/WindowsConductorUI.h"
#include "platform/core/Event.h"
#include "platform/di/Deps.h"
#include "platform/tasks/CancellationTokenSource.h"

namespace hub {

class FSMCore;
class NativeGameEventHandler;

// Runs a started hub game: recently played, playtime reports, the banner when
// remote configuration allows it, and the game's commands through the bridge
// handler until the game closes.
class NativeGameState final : public framework::IActivatedState<NativeGameStateArgs> {
public:
    using Inject = platform::Deps<FSMCore, IAdsDirector, WindowsConductorUI, IWebGameProvider, IAnalyticsDirector,
                                  IOrientationDirector, IRemoteConfigDirector, IRecentlyPlayedGamesDirector>;

    NativeGameState(std::shared_ptr<FSMCore> fsm, std::shared_ptr<IAdsDirector> adsDirector,
                    std::shared_ptr<WindowsConductorUI> conductor, std::shared_ptr<IWebGameProvider> webGameProvider,
                    std::shared_ptr<IAnalyticsDirector> analyticsDirector,
                    std::shared_ptr<IOrientationDirector> orientationDirector,
                    std::shared_ptr<IRemoteConfigDirector> remoteConfigDirector,
                    std::shared_ptr<IRecentlyPlayedGamesDirector> recentlyPlayed);
    ~NativeGameState() override;

    void ActivateState(framework::IStateMachine& machine, NativeGameStateArgs args) override;
    void UpdateState() override {}
    // Also closes the host, so a state left without the game's close (a re-boot)
    // leaves no view or server behind.
    void Dispose() override;

private:
    void EnableBannerAd();
    void ReceiveAnyCommandFromGame(Quorvane::GameHubCommand command, const std::optional<std::string>& values);
    std::string VersionText() const;

    FSMCore& _fsm;
    std::shared_ptr<IAdsDirector> _ads;
    std::shared_ptr<WindowsConductorUI> _conductor;
    std::shared_ptr<IAnalyticsDirector> _analytics;
    std::shared_ptr<IWebGameProvider> _webGameProvider;
    std::shared_ptr<IOrientationDirector> _orientationDirector;
    std::shared_ptr<IRemoteConfigDirector> _remoteConfigDirector;
    std::shared_ptr<IRecentlyPlayedGamesDirector> _recentlyPlayed;
    std::optional<platform::CancellationTokenSource> _cts;
    std::shared_ptr<const GamePreviewModel> _model;
    std::shared_ptr<IWebGame> _webGame;
    std::shared_ptr<NativeGameEventHandler> _eventHandler;
    platform::Subscription _commandSubscription = 0;
};

}  // namespace hub
