#pragma once

#include <memory>
#include <utility>

#include "framework/fsm/IState.h"
#include "hub/core/AdPlace.h"
#include "hub/core/IAdsDirector.h"
#include "hub/core/IAnalyticsDirector.h"
#include "hub/core/IOrientationDirector.h"
#include "hub/hosting/IWebGameProvider.h"
#include "hub/remoteconfig/IRemoteConfigDirector.h"
#include "hub/runtime/ExternalGameLaunchStateArgs.h"
#include "hub/ui/WindowsConductorUI.h"
#include "platform/core/Event.h"
#include "platform/di/Deps.h"

namespace platform {
class RectTransform;
}

namespace hub {

class FSMCore;

// Opens a game of an outside platform by its address in a fresh host and passes
// on to the running state at once. The platform, found in the bundle id, gives
// the ad place and whether a banner shows.
class ExternalGameLaunchState final : public framework::IActivatedState<ExternalGameLaunchStateArgs> {
public:
    using Inject = platform::Deps<FSMCore, IAdsDirector, WindowsConductorUI, IWebGameProvider, IAnalyticsDirector,
                                  IRemoteConfigDirector, IOrientationDirector>;

    // Whether the bundle belongs to the platform; when it does, whether the
    // game shows a banner.
    struct Placement {
        bool matched = false;
        bool hasBanner = true;
    };

    ExternalGameLaunchState(std::shared_ptr<FSMCore> fsm, std::shared_ptr<IAdsDirector> adsDirector,
                            std::shared_ptr<WindowsConductorUI> conductor,
                            std::shared_ptr<IWebGameProvider> webGameProvider,
                            std::shared_ptr<IAnalyticsDirector> analyticsDirector,
                            std::shared_ptr<IRemoteConfigDirector> remoteConfigDirector,
                            std::shared_ptr<IOrientationDirector> orientationDirector);

    void ActivateState(framework::IStateMachine& machine, ExternalGameLaunchStateArgs args) override;
    void UpdateState() override {}
    void Dispose() override;

    // The ad place and banner flag of the bundle's platform; "playgama" wins.
    // ArgumentOutOfRangeException ("bundle", "Unknown placement source") for neither.
    std::pair<AdPlace, bool> DeterminePlacement(const std::string& bundle) const;
    static Placement CorrectValueIfPlaygama(const std::string& bundle);
    Placement CorrectValueIfPlayhop(const std::string& bundle) const;

private:
    void LoadRemoteWebViewGame(const std::shared_ptr<const GamePreviewModel>& model,
                               platform::RectTransform* referenceRect);
    // An outside game that cannot be placed is not opened: its frame closes, the
    // screen turns back and the player is back on the menu.
    void AbandonUnknownPlacement(const std::string& message);

    FSMCore& _fsm;
    std::shared_ptr<IAdsDirector> _adsDirector;
    std::shared_ptr<WindowsConductorUI> _conductor;
    std::shared_ptr<IWebGameProvider> _webGameProvider;
    std::shared_ptr<IAnalyticsDirector> _analyticsDirector;
    std::shared_ptr<IRemoteConfigDirector> _remoteConfigDirector;
    std::shared_ptr<IOrientationDirector> _orientationDirector;
    std::shared_ptr<const GamePreviewModel> _model;
    platform::Subscription _pluginStarted = 0;
};

}  // namespace hub
