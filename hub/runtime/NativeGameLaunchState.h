#pragma once

#include <memory>
#include <optional>
#include <string>

#include "bridge/GameHubCommand.h"
#include "framework/fsm/IState.h"
#include "hub/core/IAdsDirector.h"
#include "hub/core/IAnalyticsDirector.h"
#include "hub/hosting/IWebGameProvider.h"
#include "hub/localgames/ILocalGamesStorageDirector.h"
#include "hub/remoteconfig/IRemoteConfigDirector.h"
#include "hub/core/IOrientationDirector.h"
#include "hub/runtime/NativeGameLaunchStateArgs.h"
#include "hub/ui/WindowsConductorUI.h"
#include "platform/core/Event.h"
#include "platform/di/Deps.h"

namespace platform {
class RectTransform;
}

namespace hub {

class FSMCore;
class WebViewWebGLGame;

// Opens a cached hub game in a fresh host behind a hidden web game window and
// waits for its SystemInitialize, feeding the page's progress into the loading
// window meanwhile.
class NativeGameLaunchState final : public framework::IActivatedState<NativeGameLaunchStateArgs> {
public:
    using Inject = platform::Deps<FSMCore, IAdsDirector, WindowsConductorUI, IWebGameProvider, IAnalyticsDirector,
                                  IOrientationDirector, IRemoteConfigDirector, ILocalGamesStorageDirector>;

    NativeGameLaunchState(std::shared_ptr<FSMCore> fsm, std::shared_ptr<IAdsDirector> adsDirector,
                          std::shared_ptr<WindowsConductorUI> conductor,
                          std::shared_ptr<IWebGameProvider> webGameProvider,
                          std::shared_ptr<IAnalyticsDirector> analyticsDirector,
                          std::shared_ptr<IOrientationDirector> orientationDirector,
                          std::shared_ptr<IRemoteConfigDirector> remoteConfigDirector,
                          std::shared_ptr<ILocalGamesStorageDirector> localGamesStorageDirector);

    void ActivateState(framework::IStateMachine& machine, NativeGameLaunchStateArgs args) override;
    void UpdateState() override {}
    // Left any other way than by the game's start or close, the host this state
    // still holds is closed and let go, so the next game can be bound.
    void Dispose() override;

private:
    std::shared_ptr<WebViewWebGLGame> LoadLocalWebViewGame(const GamePreviewModel& model,
                                                           platform::RectTransform* referenceRect);
    void ReceiveAnyCommandFromGame(Quorvane::GameHubCommand command, const std::optional<std::string>& values);
    void ProcessEnterToGameState();
    void ProcessEnterToMenuState();
    void LoadingWebGameProgressChange(float value);
    void Unsubscribe();

    FSMCore& _fsm;
    std::shared_ptr<IAdsDirector> _adsDirector;
    std::shared_ptr<WindowsConductorUI> _conductor;
    std::shared_ptr<IWebGameProvider> _webGameProvider;
    std::shared_ptr<IAnalyticsDirector> _analyticsDirector;
    std::shared_ptr<IOrientationDirector> _orientationDirector;
    std::shared_ptr<IRemoteConfigDirector> _remoteConfigDirector;
    std::shared_ptr<ILocalGamesStorageDirector> _localGamesStorageDirector;
    // Seconds of real time when the page was opened.
    double _openedTime = 0.0;
    NativeGameLaunchStateArgs _data;
    std::shared_ptr<WebViewWebGLGame> _webGame;
    platform::Subscription _commandSubscription = 0;
    platform::Subscription _progressSubscription = 0;
};

}  // namespace hub
