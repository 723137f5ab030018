#include "hub/runtime/NativeGameLaunchState.h"

#include <filesystem>
#include <utility>

#include <fmt/format.h>

#include "hub/core/IAdsDirector.h"
#include "hub/core/IAnalyticsDirector.h"
#include "hub/hosting/IWebGameProvider.h"
#include "hub/hosting/WebViewWebGLGame.h"
#include "hub/localgames/ILocalGamesStorageDirector.h"
#include "hub/remoteconfig/HubRemoteConfig.h"
#include "hub/remoteconfig/IRemoteConfigDirector.h"
#include "hub/runtime/FSMCore.h"
#include "hub/runtime/GameScreenPlacement.h"
#include "hub/core/IOrientationDirector.h"
#include "hub/runtime/WebViewTemplate.h"
#include "hub/ui/GameLoadingWindowMediator.h"
#include "hub/ui/StagedProgress.h"
#include "hub/ui/WebViewGameWindowMediatorUI.h"
#include "hub/ui/WindowsConductorUI.h"
#include "platform/core/EnumNames.h"
#include "platform/core/Exception.h"
#include "platform/engine/Application.h"
#include "platform/engine/EngineLog.h"
#include "platform/engine/Time.h"

namespace hub {

using Quorvane::GameHubCommand;

NativeGameLaunchState::NativeGameLaunchState(std::shared_ptr<FSMCore> fsm, std::shared_ptr<IAdsDirector> adsDirector,
                                             std::shared_ptr<WindowsConductorUI> conductor,
                                             std::shared_ptr<IWebGameProvider> webGameProvider,
                                             std::shared_ptr<IAnalyticsDirector> analyticsDirector,
                                             std::shared_ptr<IOrientationDirector> orientationDirector,
                                             std::shared_ptr<IRemoteConfigDirector> remoteConfigDirector,
                                             std::shared_ptr<ILocalGamesStorageDirector> localGamesStorageDirector)
    : _fsm(*fsm),
      _adsDirector(std::move(adsDirector)),
      _conductor(std::move(conductor)),
      _webGameProvider(std::move(webGameProvider)),
      _analyticsDirector(std::move(analyticsDirector)),
      _orientationDirector(std::move(orientationDirector)),
      _remoteConfigDirector(std::move(remoteConfigDirector)),
      _localGamesStorageDirector(std::move(localGamesStorageDirector)) {}

void NativeGameLaunchState::ActivateState(framework::IStateMachine&, NativeGameLaunchStateArgs args) {
    _data = std::move(args);
    _commandSubscription = _webGameProvider->OnReceiveEvent().Add(
        [this](GameHubCommand command, const std::optional<std::string>& values) {
            ReceiveAnyCommandFromGame(command, values);
        });
    _progressSubscription =
        _webGameProvider->OnProgressValue().Add([this](float value) { LoadingWebGameProgressChange(value); });

    const auto& model = *_data.Model;
    auto window = _conductor->OpenWebViewGame();
    auto* referenceRect = GameScreenPlacement::SetupViewUIAndGerReferenceRect(*window, *_adsDirector, model.orientation);
    window->SetActiveSelf(false);
    window->SetActiveCloseButton(false);
    window->EnableBannerView();
    if (_data.Progressor) _data.Progressor->SetStage(1);
    _analyticsDirector->BeginOpenedGame(model.bundle, -1);
    _webGame = LoadLocalWebViewGame(model, referenceRect);
    _openedTime = platform::Time::RealtimeSinceStartup();
}

std::shared_ptr<WebViewWebGLGame> NativeGameLaunchState::LoadLocalWebViewGame(const GamePreviewModel& model,
                                                                               platform::RectTransform* referenceRect) {
    auto host = WebViewTemplate::CreateHost();
    const auto cached = _localGamesStorageDirector->GetCachedGameData(model.Id());
    const auto deploymentLocation = platform::Application::PersistentDataPath() / cached.folderName;
    _webGameProvider->Bind(host, host, _data.Model);
    const auto config = _remoteConfigDirector->RemoteConfig();
    if (config && config->NativeGameBannerView.Value) host->SetReferenceRect(referenceRect);
    host->SetName(model.bundle);
    host->OpenLocalWebGLHttpServer(deploymentLocation);
    platform::EngineLogger::Default().Log(platform::LogType::Log,
                                          fmt::format("Open WebView Game: name={}; url={}", model.name, model.GameUri));
    return host;
}

void NativeGameLaunchState::ReceiveAnyCommandFromGame(GameHubCommand command, const std::optional<std::string>&) {
    switch (command) {
        case GameHubCommand::CloseGame:
            ProcessEnterToMenuState();
            break;
        case GameHubCommand::SystemInitialize:
            ProcessEnterToGameState();
            break;
        default:
            throw platform::ArgumentOutOfRangeException("command", std::string(platform::ToString(command)));
    }
}

void NativeGameLaunchState::ProcessEnterToGameState() {
    NativeGameStateArgs args;
    args.Data = _data.Model;
    args.WebGame = std::exchange(_webGame, nullptr);
    args.OpenedTime = static_cast<float>(platform::Time::RealtimeSinceStartup() - _openedTime);
    _fsm.RunNativeGame(std::move(args));
}

void NativeGameLaunchState::ProcessEnterToMenuState() {
    _conductor->Close<WebViewGameWindowMediatorUI>();
    _orientationDirector->UseDefaultOrientation();
    _webGameProvider->Unbind();
    // The game's close has closed the host already.
    _webGame.reset();
    _fsm.Menu();
}

void NativeGameLaunchState::LoadingWebGameProgressChange(float value) {
    if (_data.Progressor) _data.Progressor->Report(value);
}

void NativeGameLaunchState::Unsubscribe() {
    _webGameProvider->OnReceiveEvent().Remove(_commandSubscription);
    _webGameProvider->OnProgressValue().Remove(_progressSubscription);
    _commandSubscription = _progressSubscription = 0;
}

void NativeGameLaunchState::Dispose() {
    Unsubscribe();
    _conductor->CloseIfExist<GameLoadingWindowMediator>();
    if (auto host = std::exchange(_webGame, nullptr)) {
        host->Close();
        if (_webGameProvider->HasActiveGame()) _webGameProvider->Unbind();
        _conductor->CloseIfExist<WebViewGameWindowMediatorUI>();
        _orientationDirector->UseDefaultOrientation();
        return;
    }
    std::shared_ptr<WebViewGameWindowMediatorUI> window;
    if (_conductor->TryGetExist(window)) window->SetActiveSelf(true);
}

}  // namespace hub
