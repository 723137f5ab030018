#pragma once

#include <memory>
#include <optional>
#include <utility>

#include "framework/fsm/IState.h"
#include "hub/accounts/IAuthDirector.h"
#include "hub/analytics/AppsFlyerAnalyticsProvider.h"
#include "hub/catalog/IHubCatalogDirector.h"
#include "hub/catalog/IHubCategoryDirector.h"
#include "hub/core/IAdsDirector.h"
#include "hub/core/IAnalyticsDirector.h"
#include "hub/core/IInitializableSdk.h"
#include "hub/remoteconfig/IRemoteConfigDirector.h"
#include "hub/core/IOrientationDirector.h"
#include "hub/runtime/ScreenBlockerDirector.h"
#include "hub/server/IServerSelectionDirector.h"
#include "hub/ui/WindowsConductorUI.h"
#include "platform/di/Deps.h"
#include "platform/tasks/CancellationTokenSource.h"
#include "platform/tasks/Task.h"

namespace hub {

class FSMCore;
class BootHubWindowMediatorUI;

// Shows the boot window and brings the hub's services up step by step; the menu
// on success, the load-error window (retry: boot again) on any failure, the
// no-network window when the device is offline.
class BootState final : public framework::IQuiteState {
public:
    using Inject = platform::Deps<FSMCore, IAuthDirector, IHubCatalogDirector, IHubCategoryDirector,
                                  IRemoteConfigDirector, ScreenBlockerDirector, IAnalyticsDirector,
                                  AppsFlyerAnalyticsProvider, IOrientationDirector,
                                  IServerSelectionDirector, IAdsDirector, WindowsConductorUI>;

    BootState(std::shared_ptr<FSMCore> fsm, std::shared_ptr<IAuthDirector> authDirector,
              std::shared_ptr<IHubCatalogDirector> hubCatalog,
              std::shared_ptr<IHubCategoryDirector> hubCategory,
              std::shared_ptr<IRemoteConfigDirector> remoteConfig,
              std::shared_ptr<ScreenBlockerDirector> screenBlocker,
              std::shared_ptr<IAnalyticsDirector> analyticsDirector,
              std::shared_ptr<AppsFlyerAnalyticsProvider> appsFlyer,
              std::shared_ptr<IOrientationDirector> orientationDirector,
              std::shared_ptr<IServerSelectionDirector> serverSelectionDirector,
              std::shared_ptr<IAdsDirector> adsDirector, std::shared_ptr<WindowsConductorUI> conductor);

    void ActivateState(framework::IStateMachine& machine) override;
    void UpdateState() override {}
    void Dispose() override;

private:
    // One boot run; `cts` is this run's own source.
    platform::Task<> InitializeHub(std::shared_ptr<BootHubWindowMediatorUI> view,
                                   platform::CancellationTokenSource cts);
    // The category and catalog results; both false when the run was cancelled.
    platform::Task<std::pair<bool, bool>> RunSteps(std::shared_ptr<BootHubWindowMediatorUI> view,
                                  platform::CancellationTokenSource cts);
    // The install-referrer object, once for the run.
    static void InitializePlayInstallReferrerManager();
    void BootAbortAndShowLoadError();

    FSMCore& _fsm;
    std::shared_ptr<IAuthDirector> _authDirector;
    // Made by the state itself; used only for its start-up.
    std::shared_ptr<IInitializableSdk> _firebase;
    std::shared_ptr<IInitializableSdk> _appsFlyer;
    std::shared_ptr<WindowsConductorUI> _conductor;
    std::shared_ptr<IHubCatalogDirector> _hubCatalog;
    std::shared_ptr<IHubCategoryDirector> _hubCategory;
    std::shared_ptr<IRemoteConfigDirector> _remoteConfig;
    std::shared_ptr<ScreenBlockerDirector> _screenBlocker;
    std::shared_ptr<IAnalyticsDirector> _analyticsDirector;
    std::shared_ptr<IOrientationDirector> _orientationDirector;
    std::shared_ptr<IServerSelectionDirector> _serverSelectionDirector;
    std::shared_ptr<IAdsDirector> _adsDirector;
    std::optional<platform::CancellationTokenSource> _cts;
};

}  // namespace hub
