#pragma once

#include <memory>
#include <optional>
#include <string>

#include "framework/fsm/IState.h"
#include "hub/catalog/GamePreviewModel.h"
#include "hub/core/IAnalyticsDirector.h"
#include "hub/localgames/ILocalGamesStorageDirector.h"
#include "hub/localgames/LocalCachedGameData.h"
#include "hub/core/IOrientationDirector.h"
#include "hub/server/IServerLoaderDirector.h"
#include "hub/ui/WindowsConductorUI.h"
#include "platform/di/Deps.h"
#include "platform/tasks/CancellationTokenSource.h"
#include "platform/tasks/Task.h"

namespace hub {

class FSMCore;
class GameLoadingWindowMediator;
class StagedProgress;

// Prepares a chosen game behind the game-loading window: turns the screen to
// the game's orientation and, for the hub's own games, takes the build from the
// local cache or downloads it (three attempts) and caches it; then hands over to
// the launch. A load that fails returns to the menu with the load-error window,
// whose retry loads the same game again.
class LoadState final : public framework::IActivatedState<std::shared_ptr<const GamePreviewModel>> {
public:
    using Inject = platform::Deps<WindowsConductorUI, ILocalGamesStorageDirector, IServerLoaderDirector,
                                  IAnalyticsDirector, IOrientationDirector, FSMCore>;
    static constexpr int MaxDownloadAttempts = 3;
    static constexpr int OrientationSettleFrames = 30;

    LoadState(std::shared_ptr<WindowsConductorUI> conductor,
              std::shared_ptr<ILocalGamesStorageDirector> localGamesStorageDirector,
              std::shared_ptr<IServerLoaderDirector> serverLoader,
              std::shared_ptr<IAnalyticsDirector> analyticsDirector,
              std::shared_ptr<IOrientationDirector> orientationDirector, std::shared_ptr<FSMCore> fsm);
    ~LoadState() override;

    void ActivateState(framework::IStateMachine& machine, std::shared_ptr<const GamePreviewModel> data) override;
    void UpdateState() override {}
    // Cancels the running load: a load that ends after the state was left asks
    // for nothing.
    void Dispose() override;

private:
    platform::Task<> ProcessLoadGame(std::shared_ptr<GameLoadingWindowMediator> view,
                                     std::shared_ptr<const GamePreviewModel> game,
                                     platform::CancellationTokenSource cts);
    platform::Task<> WaitScreenTargetOrientationAsync(std::shared_ptr<const GamePreviewModel> game,
                                                      platform::CancellationToken token);
    platform::Task<std::optional<LocalCachedGameData>> CacheGameLocalAsync(
        int index, std::shared_ptr<const GamePreviewModel> game, std::shared_ptr<StagedProgress> progressor,
        platform::CancellationTokenSource cts);
    platform::Task<std::string> TrySafeDownload(std::string url, std::shared_ptr<StagedProgress> progressor,
                                                platform::CancellationToken token);
    void FailLoad(const std::shared_ptr<const GamePreviewModel>& game, const std::string& message);

    FSMCore& _fsm;
    std::shared_ptr<WindowsConductorUI> _conductor;
    std::shared_ptr<IServerLoaderDirector> _serverLoader;
    std::shared_ptr<IAnalyticsDirector> _analyticsDirector;
    std::shared_ptr<IOrientationDirector> _orientationDirector;
    std::shared_ptr<ILocalGamesStorageDirector> _localGamesStorageDirector;
    std::optional<platform::CancellationTokenSource> _cts;
    std::shared_ptr<StagedProgress> _progressor;
};

}  // namespace hub
