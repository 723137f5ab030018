#include "hub/runtime/LoadState.h"

#include <exception>
#include <utility>

#include <fmt/format.h>

#include "framework/log/Log.h"
#include "hub/core/IAnalyticsDirector.h"
#include "hub/localgames/ILocalGamesStorageDirector.h"
#include "hub/runtime/FSMCore.h"
#include "hub/core/IOrientationDirector.h"
#include "hub/core/TasksExtensions.h"
#include "hub/server/IServerLoaderDirector.h"
#include "hub/ui/GameLoadingWindowMediator.h"
#include "hub/ui/StagedProgress.h"
#include "hub/ui/WindowsConductorUI.h"
#include "platform/core/Exception.h"
#include "platform/engine/Application.h"
#include "platform/engine/EngineLog.h"
#include "platform/scene/Screen.h"
#include "platform/tasks/FrameAwaiters.h"
#include "platform/tasks/WhenAll.h"

namespace hub {

namespace {

std::string MessageOf(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        return exception.what();
    } catch (...) {
        return "unknown failure";
    }
}

}  // namespace

LoadState::LoadState(std::shared_ptr<WindowsConductorUI> conductor,
                     std::shared_ptr<ILocalGamesStorageDirector> localGamesStorageDirector,
                     std::shared_ptr<IServerLoaderDirector> serverLoader,
                     std::shared_ptr<IAnalyticsDirector> analyticsDirector,
                     std::shared_ptr<IOrientationDirector> orientationDirector, std::shared_ptr<FSMCore> fsm)
    : _fsm(*fsm),
      _conductor(std::move(conductor)),
      _serverLoader(std::move(serverLoader)),
      _analyticsDirector(std::move(analyticsDirector)),
      _orientationDirector(std::move(orientationDirector)),
      _localGamesStorageDirector(std::move(localGamesStorageDirector)) {}

LoadState::~LoadState() { TasksExtensions::SafeCancelAndDispose(_cts); }

void LoadState::ActivateState(framework::IStateMachine&, std::shared_ptr<const GamePreviewModel> data) {
    auto view = _conductor->OpenGameLoading();
    TasksExtensions::SafeCancelAndDispose(_cts);
    _cts.emplace();
    ProcessLoadGame(std::move(view), std::move(data), *_cts).Forget();
}

void LoadState::Dispose() { TasksExtensions::SafeCancelAndDispose(_cts); }

platform::Task<> LoadState::ProcessLoadGame(std::shared_ptr<GameLoadingWindowMediator> view,
                                            std::shared_ptr<const GamePreviewModel> game,
                                            platform::CancellationTokenSource cts) {
    const bool isNative = game->provider == GameProvider::Native;
    _analyticsDirector->TechAnalytics(std::string("start_launch_") + (isNative ? "local" : "remote"));
    auto progressor = std::make_shared<StagedProgress>([view](float value) { view->FillSlider(value); });
    _progressor = progressor;
    view->SetSliderMaxValue(isNative ? 2.0f : 1.0f);

    std::exception_ptr failure;
    try {
        auto orientation = WaitScreenTargetOrientationAsync(game, cts.Token());
        auto cache = isNative ? CacheGameLocalAsync(0, game, progressor, cts)
                              : platform::Task<std::optional<LocalCachedGameData>>::FromResult(std::nullopt);
        co_await platform::WhenAll(orientation, cache);
    } catch (const platform::OperationCanceledException&) {
        co_return;
    } catch (...) {
        failure = std::current_exception();
    }
    if (cts.IsCancellationRequested()) co_return;
    if (failure) {
        FailLoad(game, MessageOf(failure));
        co_return;
    }
    if (isNative)
        _fsm.LoadNativeGame(NativeGameLaunchStateArgs{game, progressor});
    else
        _fsm.LoadExternalGame(ExternalGameLaunchStateArgs{game});
}

void LoadState::FailLoad(const std::shared_ptr<const GamePreviewModel>& game, const std::string& message) {
    // A load that cannot finish must not leave the player behind a loading window
    // that never closes.
    framework::Log::Error(fmt::format("Load of {} failed: {}", game->Id(), message));
    _conductor->CloseIfExist<GameLoadingWindowMediator>();
    _orientationDirector->UseDefaultOrientation();
    FSMCore* fsm = &_fsm;
    _fsm.Menu();
    _conductor->OpenLoadError([fsm, game] { fsm->LoadGame(game); });
}

platform::Task<> LoadState::WaitScreenTargetOrientationAsync(std::shared_ptr<const GamePreviewModel> game,
                                                             platform::CancellationToken token) {
    const auto target = _orientationDirector->UseGameOrientation(*game);
    while (platform::Screen::Orientation() != target) co_await platform::Yield(token);
    co_await platform::DelayFrame(OrientationSettleFrames, token);
}

platform::Task<std::optional<LocalCachedGameData>> LoadState::CacheGameLocalAsync(
    int index, std::shared_ptr<const GamePreviewModel> game, std::shared_ptr<StagedProgress> progressor,
    platform::CancellationTokenSource cts) {
    progressor->SetStage(static_cast<float>(index));
    const std::string id = game->Id();
    if (auto cached = _localGamesStorageDirector->TryGetCachedGameData(id)) {
        _analyticsDirector->TechAnalytics("use_exists_zip");
        progressor->Report(1.0f);
        co_return cached;
    }
    _analyticsDirector->TechAnalytics("start_download_zip");
    const std::string path = co_await TrySafeDownload(game->GameUri, progressor, cts.Token());
    if (cts.IsCancellationRequested()) co_return std::nullopt;
    _analyticsDirector->TechAnalytics("finish_download_zip");
    co_await _localGamesStorageDirector->SaveZipAsync(
        id, path, platform::Application::PersistentDataPath().string(), cts.Token());
    _analyticsDirector->TechAnalytics("zip_save");
    auto record = _localGamesStorageDirector->GetCachedGameData(id);
    progressor->Report(1.0f);
    co_return record;
}

platform::Task<std::string> LoadState::TrySafeDownload(std::string url, std::shared_ptr<StagedProgress> progressor,
                                                       platform::CancellationToken token) {
    auto report = [progressor](float value) { progressor->Report(value); };
    for (int attempt = 1;; ++attempt) {
        std::exception_ptr failure;
        try {
            co_return co_await _serverLoader->DownloadFileAsync(url, token, report);
        } catch (const platform::OperationCanceledException&) {
            throw;
        } catch (...) {
            failure = std::current_exception();
        }
        platform::EngineLogger::Default().Log(
            platform::LogType::Error,
            fmt::format("Attempt {} download failed! message={} urls={}", attempt, MessageOf(failure), url));
        if (attempt >= MaxDownloadAttempts) std::rethrow_exception(failure);
    }
}

}  // namespace hub
